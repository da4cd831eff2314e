#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"

namespace engine::ui {

// An outline around the image or text of the same object, so it reads on any background: the
// shape drawn in effectColor, effectDistance reference units off in eight directions, under the
// shape itself (and over a Shadow).
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 1};
    float effectDistance = 3;
};

}  // namespace engine::ui

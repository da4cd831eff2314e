#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Vec.h"

namespace engine::ui {

// A drop shadow under the image or text of the same object; switched on and off with
// SetEnabled.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{3, -3};  // reference units, y up: right and down
};

}  // namespace engine::ui

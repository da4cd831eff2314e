#pragma once
#include "platform/core/Component.h"

namespace engine::ui {
class Slider;
}

// The sound effects slider of the options (0 off, 1 on): every frame the slider's value, cut to
// a whole number, is the stored sound state.
class SetSoundState : public engine::Component {
public:
    engine::ui::Slider* slider = nullptr;
    void Start() override;
    void Update() override;
};

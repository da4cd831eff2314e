#pragma once
#include "platform/core/Component.h"

namespace engine::ui {
class Slider;
}

// The music volume slider of the options: shows the stored volume, and while the panel is open
// stores the slider's value and sets the music to it every frame.
class SetMusicState : public engine::Component {
public:
    engine::ui::Slider* slider = nullptr;
    void Start() override;
    void Update() override;
};

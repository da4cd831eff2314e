#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine::ui {
class UiText;
}

// The time-challenge level on the clock: "Level: 3".
class DisplayTimeLevelOnSlider : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Update() override;
};

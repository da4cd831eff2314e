#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine::ui {
class Slider;
class UiText;
}  // namespace engine::ui

// The time-challenge clock's number: the value of the slider it sits in.
class DisplayTimeLevel : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<engine::ui::Slider> slider;

    void Awake() override;
    void Update() override;

    // A float in its shortest decimal form that reads back as the same float ("29.975", "30").
    static std::string FloatText(float value);
};

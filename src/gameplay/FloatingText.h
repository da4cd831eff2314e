#pragma once
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// A short text that rises and fades on the HUD, then removes itself.
class FloatingText : public engine::Component {
public:
    // How long the popup shows, in scaled seconds (the length of its animation).
    float duration = 1.2f;
    // How far it rises over that time, in reference units.
    float rise = 120;
    engine::Ref<engine::ui::UiText> damageText;

    void Awake() override;
    void Update() override;
    void SetText(const std::string& text);
    void SetColor(engine::Color color);
    // Where the popup is now, in reference units up its parent (its anchored position).
    float CurrentY() const;
    // Lifts the popup, keeping its rise, so that it lies at least a line of its text above y:
    // a newer popup starting below does not cover it.
    void KeepAbove(float y);

private:
    float elapsed_ = 0;
    float startY_ = 0;
    engine::Color color_{1, 1, 1, 1};
};

/*
 * Animates one popup by its share of elapsed time, t, which runs from 0 to 1 over the duration.
 * Awake notes the starting height and schedules the removal; Update then sets height and opacity
 * from t.
 */
#include "gameplay/FloatingText.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace {
// The popup stays fully visible for this share of its time, then fades out.
constexpr float kOpaqueShare = 0.6f;
}  // namespace

void FloatingText::Awake() {
    damageText = gameObject().GetComponentInChildren<engine::ui::UiText>();
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        startY_ = rect->anchoredPosition.y;
    engine::Destroy(object(), duration);
}

void FloatingText::Update() {
    elapsed_ += engine::Time::deltaTime();
    const float t = std::min(1.0f, elapsed_ / duration);
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition.y = startY_ + rise * t;
    if (!damageText) return;
    engine::Color c = color_;
    // Fades evenly over the last 40 percent: at t = 0.8 the factor is 1 - 0.2 / 0.4 = 0.5. It
    // scales the alpha given to SetColor, so a translucent colour stays translucent.
    if (t > kOpaqueShare) c.a *= 1 - (t - kOpaqueShare) / (1 - kOpaqueShare);
    damageText->color = c;
}

void FloatingText::SetText(const std::string& text) {
    if (damageText) damageText->text = text;
}

void FloatingText::SetColor(engine::Color color) {
    color_ = color;
    if (damageText) damageText->color = color;
}

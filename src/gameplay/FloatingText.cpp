/*
 * Animates one popup by computing its height and alpha afresh each frame from elapsed_, startY_
 * and color_, so a lift just raises startY_ and the rise carries on from there.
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

float FloatingText::CurrentY() const {
    return startY_ + rise * std::min(1.0f, elapsed_ / duration);
}

void FloatingText::KeepAbove(float y) {
    const float line = damageText ? damageText->fontSize * engine::ui::UiText::kLineHeight : 0;
    // For y 100, a line of 40 and a popup at 110, 30 is missing and startY_ grows by that; a popup
    // already high enough stays put.
    const float missing = y + line - CurrentY();
    if (missing <= 0) return;
    startY_ += missing;
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition.y = CurrentY();
}

void FloatingText::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition.y = CurrentY();
    const float t = std::min(1.0f, elapsed_ / duration);
    if (!damageText) return;
    engine::Color c = color_;
    // At t = 0.8 the factor is 1 - 0.2 / 0.4 = 0.5, applied to color_'s own alpha.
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

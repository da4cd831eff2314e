/*
 * Turns a pointer position or a value set by code into a value within the bounds, then moves the
 * fill and handle anchors to match. Changes go through SetValueWithoutNotify, which stores the
 * constrained value before drawing from it; SetValue adds the event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace engine::ui {

float Slider::Constrain(float value) const {
    // Bounds may be given in reverse, but std::clamp needs low <= high.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    // Rounding may step past a fractional bound; the bound wins.
    if (wholeNumbers) value = std::clamp(RoundHalfToEven(value), low, high);
    return value;
}

void Slider::SetValue(float value) {
    const float old = value_;
    SetValueWithoutNotify(value);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 8 gives
    // -2 / -10 = 0.2.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::LateUpdate() {
    // Feeding the stored value back in constrains it anew; listeners hear only if that alters it.
    SetValue(value_);
}

void Slider::SetFromPointer(Vec2 point) {
    const RectTransform* handle = handleRect.get();
    const Object* area = handle ? handle->gameObject().parent() : nullptr;
    const auto* rt = area ? area->GetComponent<RectTransform>() : nullptr;
    if (!rt) rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const RectF rect = rt->Rect();
    const float t = rect.w > 0 ? std::clamp((point.x - rect.x) / rect.w, 0.f, 1.f) : 0.f;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine::ui

#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A horizontal value picker: pressing or dragging sets the value from the pointer's place
// across the rect the handle slides in (the handle's parent; the slider's own rect without a
// handle), so the handle stays under the pointer. The value stays within [minValue, maxValue]
// and, with wholeNumbers, is rounded (halves to even). The fill's right anchor and the
// handle's anchors follow it.
class Slider : public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    // Clamps and rounds, then tells onValueChanged when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(Vec2 point) override { SetFromPointer(point); }
    void OnDrag(Vec2 point) override { SetFromPointer(point); }
    // Keeps the value valid after minValue, maxValue or wholeNumbers change.
    void LateUpdate() override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 point);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine::ui

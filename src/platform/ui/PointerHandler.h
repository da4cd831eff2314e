#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Vec.h"

namespace engine::ui {

class UiSystem;

// A widget the UiSystem sends pointer events to. The system picks the topmost raycast target
// under the pointer and then, walking up from it, the first widget that takes presses (a
// button, slider or field), the first that takes drags (a slider or scroll list) and the first
// that takes the wheel. Points are window pixels.
//
// A widget that is not interactable still takes the pointer, so nothing below it reacts, but
// gets no events; it and its children are drawn dimmed.
class PointerHandler : public Component {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // The tint of its look: disabled, pressed (held with the pointer over it) or normal.
    Color Tint() const;
    bool IsPressed() const { return pressedLook_; }

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesWheel() const { return false; }

    virtual void OnPointerDown(Vec2 /*point*/) {}
    // Always follows a pointer down, on release or when a drag of a list takes the pointer.
    virtual void OnPointerUp() {}
    // After the pointer up, when the release was over the same widget.
    virtual void OnPointerClick() {}
    // The held pointer moved off the widget.
    virtual void OnPointerExit() {}
    virtual void OnBeginDrag(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnEndDrag(Vec2 /*point*/) {}
    virtual void OnWheel(float /*amount*/) {}

private:
    friend class UiSystem;
    bool pressedLook_ = false;
};

}  // namespace engine::ui

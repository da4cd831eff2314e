#pragma once
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A press-and-release control. onClick runs when the pointer is released over the button it
// went down on; the other events serve hold-to-act controls (down starts, up or exit stops).
class Button : public PointerHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onPointerExit;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(Vec2) override { onPointerDown.Invoke(); }
    void OnPointerUp() override { onPointerUp.Invoke(); }
    void OnPointerClick() override { onClick.Invoke(); }
    void OnPointerExit() override { onPointerExit.Invoke(); }
};

}  // namespace engine::ui

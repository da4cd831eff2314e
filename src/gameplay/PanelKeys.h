#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

// Keyboard and gamepad for a panel: Enter (A) clicks its default button, Escape (B, Start)
// clicks its back button. A key pressed in the frame the panel opens is left alone, so the key
// that opened the panel does not also close it.
class PanelKeys : public engine::Component {
public:
    engine::Ref<engine::ui::Button> defaultButton;
    engine::Ref<engine::ui::Button> backButton;

    void Awake() override;
    void Update() override;

    // Some panel is open and takes the keys.
    static bool AnyOpen();

private:
    long long openedInFrame_ = 0;
};

/*
 * Turns this frame's Enter or Pause key into a click on one of the panel's two buttons.
 */
#include "gameplay/PanelKeys.h"

#include "platform/core/Input.h"

void PanelKeys::Awake() {
    openedInFrame_ = engine::World::Current().frameCount();
}

void PanelKeys::Update() {
    if (engine::World::Current().frameCount() == openedInFrame_) return;
    using engine::Input;
    using engine::Key;
    engine::ui::Button* pick = nullptr;
    // Enter wins when both keys go down in the same frame.
    if (Input::KeyPressedThisFrame(Key::Enter))
        pick = defaultButton.get();
    else if (Input::KeyPressedThisFrame(Key::Pause))
        pick = backButton.get();
    // Keys obey the same limits as the button: unset, disabled or hidden means no click.
    if (pick && pick->interactable && pick->gameObject().ActiveInHierarchy())
        pick->onClick.Invoke();
}

bool PanelKeys::AnyOpen() {
    return engine::FindObjectOfType<PanelKeys>() != nullptr;
}

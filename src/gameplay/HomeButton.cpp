/*
 * Hooks the button's click, once at Start, to a direct load of the start scene.
 */
#include "gameplay/HomeButton.h"

#include "gameplay/SceneNames.h"

void HomeButton::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
}

void HomeButton::Start() {
    if (button) button->onClick.AddListener([this] { GotToStartScreen(); });
}

void HomeButton::GotToStartScreen() {
    engine::SceneManager::LoadScene(scenes::kStart);
}

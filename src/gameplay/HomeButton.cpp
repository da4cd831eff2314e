#include "gameplay/HomeButton.h"

void HomeButton::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
}

void HomeButton::Start() {
    if (button) button->onClick.AddListener([this] { GotToStartScreen(); });
}

void HomeButton::GotToStartScreen() {
    // Scene names match without regard to case.
    engine::SceneManager::LoadScene("00_Start");
}

#include "gameplay/DisplayBestScore.h"

#include "settings/PlayerPrefsManager.h"

void DisplayBestScore::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void DisplayBestScore::Update() {
    if (!text) return;
    text->text = "YOUR BEST: " + std::to_string(PlayerPrefsManager::GetHighscore());
}

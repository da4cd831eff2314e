/*
 * Rewrites the label from the stored high score in each update, so a record beaten during play
 * shows without any notification.
 */
#include "gameplay/DisplayBestScore.h"

#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

void DisplayBestScore::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void DisplayBestScore::Update() {
    if (!text) return;
    text->text = Constans::GetTranslation("your_best") + ": " +
                 std::to_string(PlayerPrefsManager::GetHighscore());
}

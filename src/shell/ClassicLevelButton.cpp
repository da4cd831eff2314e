/*
 * Sets up one level button and, when it is clicked, hands its level over to the loading screen.
 * Awake finds the widgets that Start then fills in, and Start reads the level number once, so
 * SetLevel has to come before it. Progress is also read only in Start, so later changes to it do
 * not show on a button already started.
 */
#include "shell/ClassicLevelButton.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "gameplay/SceneNames.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/Helpers.h"

void ClassicLevelButton::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    text = gameObject().GetComponentInChildren<engine::ui::UiText>();
}

void ClassicLevelButton::Start() {
    if (lockImage) lockImage->SetActive(false);
    if (text) text->text = std::to_string(level_);
    // Level 1 stays open whatever the stored progress says. With 5 as the highest unlocked level,
    // button 5 is open and 6 is locked.
    if (level_ > 1 && PlayerPrefsManager::GetClassicLevelUnlocked() < level_) {
        if (text) text->color = kLockedLabel;
        if (button) button->interactable = false;
        if (lockImage) lockImage->SetActive(true);
    }
    if (button) button->onClick.AddListener([this] { OpenLevel(); });
    const int earned = PlayerPrefsManager::GetStarsForLevel(std::to_string(level_));
    // With 2 stars earned, the objects at 0 and 1 are shown and the one at 2 is hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(int(i) < earned);
}

void ClassicLevelButton::IsNewTextActive(bool state) {
    if (textNew) textNew->SetActive(state);
}

void ClassicLevelButton::OpenLevel() {
    GameManager::Instance().NewGame();
    // The target has to be stored before the loading scene is requested, because that scene takes
    // its name from here.
    Helpers::LevelToLoadName = scenes::ClassicLevel(level_);
    engine::SceneManager::LoadScene(scenes::kLoadingLevel);
}

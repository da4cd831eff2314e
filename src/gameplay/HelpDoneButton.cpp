/*
 * Closes the help picture: a click stores that the help was read, destroys the picture and sets
 * the time scale back to 1.
 */
#include "gameplay/HelpDoneButton.h"

#include "gameplay/GameplayManager.h"
#include "platform/ui/Button.h"
#include "settings/PlayerPrefsManager.h"

void HelpDoneButton::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    button = gameObject().GetComponent<engine::ui::Button>();
}

void HelpDoneButton::Start() {
    if (button) button->onClick.AddListener([this] { CloseHelp(); });
}

void HelpDoneButton::CloseHelp() {
    PlayerPrefsManager::SetHelpDone();
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (gameplayManager) engine::Destroy(gameplayManager->helpImageInst.get());
    // Undoes the scale of 0 that StartTimeChallenge set when it showed the picture.
    engine::Time::SetTimeScale(1);
}

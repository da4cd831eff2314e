/*
 * Passes the button's click on to the gameplay manager.
 */
#include "gameplay/PauseButtonManager.h"

#include "gameplay/GameplayManager.h"

void PauseButtonManager::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void PauseButtonManager::Start() {
    if (button) button->onClick.AddListener([this] { ShowPausePanel(); });
}

void PauseButtonManager::ShowPausePanel() {
    // Looks again in case Awake found no manager; if there is still none, the click does nothing.
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (gameplayManager) gameplayManager->ShowPausePanel();
}

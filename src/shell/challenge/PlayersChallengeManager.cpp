/*
 * Switches scenes by name, one call for the level editor and one for the main menu.
 */
#include "shell/challenge/PlayersChallengeManager.h"

#include "gameplay/SceneNames.h"

void PlayersChallengeManager::LoadLevelGenerator() {
    engine::SceneManager::LoadScene(scenes::kGenerator);
}

void PlayersChallengeManager::BackToMainPage() {
    engine::SceneManager::LoadScene(scenes::kStart);
}

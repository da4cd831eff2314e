/*
 * Reloads the active scene for another try, or leaves for the players' challenge scene.
 */
#include "gameplay/PlayerGameOverPanel.h"

#include "gameplay/SceneNames.h"

void PlayerGameOverPanel::PlayLevelAgain() {
    engine::SceneManager::LoadScene(engine::World::Current().activeSceneName());
}

void PlayerGameOverPanel::BackToMenu() {
    engine::SceneManager::LoadScene(scenes::kPlayerChallenge);
}

#include "gameplay/PlayerGameOverPanel.h"

void PlayerGameOverPanel::PlayLevelAgain() {
    engine::SceneManager::LoadScene(engine::World::Current().activeSceneName());
}

void PlayerGameOverPanel::BackToMenu() {
    engine::SceneManager::LoadScene("01_level_player_challenge");
}

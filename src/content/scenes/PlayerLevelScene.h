#pragma once

namespace content {
// Registers the scene of a players' level, "01_player_level": the frame and the gameplay
// manager, which downloads and builds the board of GameManager::playerChallengeLevelId.
void RegisterPlayerLevelScene();
}  // namespace content

#pragma once

class GameplayManager;

namespace content {
// The objects every play scene starts with: the main camera and the UI root "Canvas".
void CreateSceneFrame();
// The scene's gameplay manager, created after the frame and before the board.
GameplayManager* CreateGameplayManager();
}  // namespace content

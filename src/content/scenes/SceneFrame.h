#pragma once

class GameplayManager;

namespace content {
// The objects every play scene starts with: the main camera that follows the player, the UI
// root "Canvas" and the keyboard steering.
void CreateSceneFrame();
// The scene's gameplay manager, created after the frame and before the board.
GameplayManager* CreateGameplayManager();
}  // namespace content

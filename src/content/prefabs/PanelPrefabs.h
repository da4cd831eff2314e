#pragma once

namespace content {
// Registers the panels of a play: "Prefabs/PausePanel", "Prefabs/PausePanelPlayerLevel",
// "Prefabs/GameOverPanel", "Prefabs/PlayerLevelGameOver", "Prefabs/LevelClassicCompleted",
// "Prefabs/PlayerLevelCompleted" and "Prefabs/GameFinishedPanel".
void RegisterPanelPrefabs();
}  // namespace content

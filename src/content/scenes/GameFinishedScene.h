#pragma once

namespace content {
// Registers the scene that follows the last classic level, "01_level_" and the number after
// the last one: the game-finished panel.
void RegisterGameFinishedScene();
}  // namespace content

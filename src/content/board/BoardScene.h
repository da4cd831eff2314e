#pragma once
#include <string>

#include "level/Level.h"

namespace content {

// The scene a level plays in, chosen by its mode: classic level N (level 0, which records no
// progress, for a board that is not a numbered level), a players' level, the time challenge or
// the editor.
std::string SceneNameForBoard(const level::Level& level, int classicLevelNo);

// Lays a level out in the scene being built: the camera, the UI root "Canvas", the gameplay
// manager with the level's goal, then its elements in list order.
void BuildBoardScene(const level::Level& level);

// Builds the level's scene in the current world at once, under the level's scene name.
bool LoadBoardNow(const level::Level& level, int classicLevelNo = 0);

}  // namespace content

#pragma once
#include <string>

#include "content/board/BoardFile.h"

namespace content {

// The scene a board file plays in, chosen by its mode: classic level N (level 0, which records
// no progress, for a board that is not a numbered level), a players' level, the time challenge
// or the editor.
std::string SceneNameForBoard(const BoardFile& board, int classicLevelNo);

// Lays a board out in the scene being built: the camera, the UI root "Canvas", the gameplay
// manager with the board's goal, then one element per cell (the bottom row is y = 0).
void BuildBoardScene(const BoardFile& board);

// Builds the board's scene in the current world at once, under the board's scene name.
bool LoadBoardNow(const BoardFile& board, int classicLevelNo = 0);

}  // namespace content

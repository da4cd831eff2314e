#pragma once
#include <optional>
#include <string>

#include "level/Level.h"

namespace level {

// The board-file codec. A board file holds settings, then the map, top row first:
//   # comment
//   goal 3            diamonds to open the gate
//   lives 2           extra lives of this run (classic)
//   mode classic      classic | player | time | editor
//   fence 4 2 7       the fence at x = 4, y = 2 opens at 7 diamonds
//   map
//   #P.o*  =G#
// A file's level covers its whole map (bottom row at y = 0) and lists its elements bottom row
// first, left to right; a fence without a fence line opens at kFenceDefaultCount.

// Reads a board file. On failure returns nothing and sets error to one line naming the file,
// line and column: "FILE:LINE:COL: message".
std::optional<Level> ReadBoardText(const std::string& text, const std::string& fileName,
                                   std::string& error);

// Writes a level as a board file in one canonical form: goal, lives (when set), mode (when not
// classic), a fence line for every fence (top row first), each a keyword and single spaces,
// then the map of its bounds with empty cells as spaces; no comments. A file in that form
// comes back byte for byte, and any level reads back with the same settings and elements,
// shifted so that its lower left cell is 0 0, in file order. Nothing, with error, for a level
// the reader would refuse: no cells, more than 1000 a side, a second player or gate, a goal,
// lives or fence count out of the reader's range.
std::optional<std::string> WriteBoardText(const Level& level, std::string& error);

}  // namespace level

#pragma once
#include <map>
#include <string>

#include "level/Level.h"

namespace server {

// The board text of every classic level by number, from levels/classic/N.board, built in.
const std::map<int, std::string>& ClassicLevelTexts();
// Classic level n as the game lays it out, or null for a level the game does not have.
const level::Level* ClassicBoard(int n);

}  // namespace server

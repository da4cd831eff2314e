#pragma once
#include <map>
#include <string>

namespace content {
// The board text of every classic level by number, from levels/classic/N.board.
const std::map<int, std::string>& ClassicLevelTexts();
}  // namespace content

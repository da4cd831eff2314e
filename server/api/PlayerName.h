#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Names longer than this are cut, as the game itself allows no more.
inline constexpr std::size_t kMaxNameCharacters = 20;

// The name as rankings show it: "#" and "|" (the ranking text's separators), control, format
// and line separator characters removed, other spaces made plain spaces, trimmed, and cut to 20
// characters; "Player" when nothing is left, as for an empty name. Fails on text that is not
// UTF-8.
std::optional<std::string> CleanPlayerName(std::string_view raw);

}  // namespace server

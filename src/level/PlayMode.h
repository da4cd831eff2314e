#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace level {

// The way a board is played: a classic level, a players' level, the time challenge, or the
// editor's board with its play-test.
enum class PlayMode : std::uint8_t { Classic, Player, Time, Editor };

// "classic", "player", "time" or "editor", as board files write it.
std::string_view PlayModeName(PlayMode mode);
// The mode of one of those names; nothing for any other text.
std::optional<PlayMode> PlayModeNamed(std::string_view name);

}  // namespace level

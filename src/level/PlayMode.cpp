/*
 * Maps play modes to their names and back through one table, so both directions agree; a name must
 * match exactly, lower case included.
 */
#include "level/PlayMode.h"

#include <array>
#include <utility>

namespace level {
namespace {
constexpr std::array<std::pair<PlayMode, std::string_view>, 4> kNames = {{
    {PlayMode::Classic, "classic"},
    {PlayMode::Player, "player"},
    {PlayMode::Time, "time"},
    {PlayMode::Editor, "editor"},
}};
}  // namespace

std::string_view PlayModeName(PlayMode mode) {
    for (const auto& [m, name] : kNames)
        if (m == mode) return name;
    // A value outside the four modes is named "classic".
    return kNames[0].second;
}

std::optional<PlayMode> PlayModeNamed(std::string_view name) {
    for (const auto& [m, text] : kNames)
        if (text == name) return m;
    return std::nullopt;
}

}  // namespace level

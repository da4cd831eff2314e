#pragma once

namespace server {

// The classic levels the game has, counted in levels/classic when the server is built: no
// score or star total can come from a level beyond them.
inline constexpr int kClassicLevelCount = KRUMBEL_CLASSIC_LEVEL_COUNT;
// A classic level's stars at most, the best rating of a finished level.
inline constexpr int kMaxStarsPerLevel = 10;

}  // namespace server

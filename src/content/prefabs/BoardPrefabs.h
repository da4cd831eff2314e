#pragma once

namespace content {
// Drawing order of the board: later layers are drawn above earlier ones.
namespace sorting {
constexpr int kTerrain = 1;
constexpr int kFalling = 2;
constexpr int kMonster = 3;
constexpr int kPlayer = 4;
constexpr int kEffect = 5;
}  // namespace sorting

// Registers the templates of every board element and effect ("Prefabs/Player" ...).
void RegisterBoardPrefabs();
}  // namespace content

#pragma once
#include <string>

// Board texts the benchmarks step: every one is framed by bricks and holds the player.
namespace bench {

// Soil, walls, stones and diamonds on soil and a few boxed-in monsters: nothing falls or rolls.
std::string RestingBoard(int side);
// Stones and diamonds in open space that fall and roll, butterflies wandering, lava spreading.
std::string BusyBoard(int side);
// The busy board's layout without its monsters and lava, which come to rest once everything
// has fallen and rolled.
std::string SettlingBoard(int side);
// A cavity full of lava, the player walled off in a corner.
std::string LavaCavity(int side);
// Butterflies in every cell (all of them boxed in, deciding again at every step), or with
// checkered set, in every other cell like a chessboard's dark squares, so that each has free
// cells around it that its neighbours claim too.
std::string ButterflyBoard(int side, bool checkered);

}  // namespace bench

#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// Full-tile textures of the board: background, soil, brick, wall, magic wall and lava.
void AddTerrainArt(SpriteSet& set);

}  // namespace pixelart

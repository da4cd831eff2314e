#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// Full-tile textures of the board: background, soil, brick, wall, magic wall and lava.
void AddTerrainArt(SpriteSet& set);

}  // namespace content::art

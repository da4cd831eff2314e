#pragma once
#include "pixelart/SpriteSet.h"

namespace content::art {

// The rock around a board: one picture of kRockSide x kRockSide cells that tiles without seams,
// cut into full-cell tiles "Rock/0" to "Rock/15", row by row from the top left.
void AddBackdropArt(pixelart::SpriteSet& set);

// The rock's picture spans this many cells each way.
constexpr int kRockSide = 4;

}  // namespace content::art

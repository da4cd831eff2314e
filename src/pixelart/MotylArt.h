#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// The butterfly monster ("Motyl"), seen from above with flapping wings, in four directions.
void AddMotylArt(SpriteSet& set);

}  // namespace pixelart

#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// The butterfly monster ("Motyl"), seen from above with flapping wings, in four directions.
void AddMotylArt(SpriteSet& set);

}  // namespace content::art

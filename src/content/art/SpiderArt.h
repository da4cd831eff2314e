#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// The spider monster, seen from above, in four walking directions.
void AddSpiderArt(SpriteSet& set);

}  // namespace content::art

#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// The spider monster, seen from above, in four walking directions.
void AddSpiderArt(SpriteSet& set);

}  // namespace pixelart

#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// The floating skull monster in four directions.
void AddSkullArt(SpriteSet& set);

}  // namespace pixelart

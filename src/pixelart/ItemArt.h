#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// Things that fall and roll: the stone and the diamonds.
void AddItemArt(SpriteSet& set);

}  // namespace pixelart

#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// Things that fall and roll: the stone and the diamonds.
void AddItemArt(SpriteSet& set);

}  // namespace content::art

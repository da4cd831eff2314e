#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// The floating skull monster in four directions.
void AddSkullArt(SpriteSet& set);

}  // namespace content::art

#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// Fixed board pieces: the fence, the exit gate and the teleport mirror.
void AddFixtureArt(SpriteSet& set);

}  // namespace content::art

#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// Fixed board pieces: the fence, the exit gate and the teleport mirror.
void AddFixtureArt(SpriteSet& set);

}  // namespace pixelart

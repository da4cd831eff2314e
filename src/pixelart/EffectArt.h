#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// One-shot effects: explosion, sparkle and the breaking heart.
void AddEffectArt(SpriteSet& set);

}  // namespace pixelart

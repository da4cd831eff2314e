#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// One-shot effects: explosion, sparkle and the breaking heart.
void AddEffectArt(SpriteSet& set);

}  // namespace content::art

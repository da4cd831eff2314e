#pragma once
#include "pixelart/SpriteSet.h"

namespace pixelart {

// The digger: idle, walking in four directions, dying and entering the gate.
void AddPlayerArt(SpriteSet& set);

}  // namespace pixelart

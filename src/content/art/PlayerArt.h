#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// The digger: idle, walking in four directions, dying and entering the gate.
void AddPlayerArt(SpriteSet& set);

}  // namespace content::art

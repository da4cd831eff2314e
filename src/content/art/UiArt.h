#pragma once
#include "pixelart/SpriteSet.h"

namespace content::art {

// White UI icons on transparent, for tinting by the UI.
void AddUiArt(pixelart::SpriteSet& set);

}  // namespace content::art

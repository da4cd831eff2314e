#pragma once
#include "content/art/SpriteSet.h"

namespace content::art {

// White UI icons on transparent, for tinting by the UI.
void AddUiArt(SpriteSet& set);

}  // namespace content::art

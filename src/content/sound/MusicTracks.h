#pragma once
#include "content/sound/Song.h"

namespace content::sound {

// The menu tune: calm, in C major.
const Song& MenuTrack();
// The four in-level tunes, index 1 to 4; null for any other index.
const Song* PlayTrack(int index);

}  // namespace content::sound

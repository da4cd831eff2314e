#pragma once
#include "platform/core/SoundBuffer.h"

namespace content::sound {

// A bright two-note chime, about a quarter of a second.
engine::SoundBuffer CollectDiamondSound();
// A rising fanfare of about a second.
engine::SoundBuffer LevelEndSound();
// A heavy thud with a crash of rubble, about 0.4 s.
engine::SoundBuffer HitSound();

}  // namespace content::sound

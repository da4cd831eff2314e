#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SoundBuffer.h"

namespace content {

// The game's sounds and music, synthesised the first time each is asked for and kept. Null for
// an unknown name. Safe to call from any thread.
const engine::SoundBuffer* FindSound(const std::string& name);
// Every sound name: "Sound/..." effects and "Music/..." looping tracks.
const std::vector<std::string>& SoundNames();
// Synthesises a sound afresh, bypassing the cache (tests compare two runs).
std::optional<engine::SoundBuffer> SynthesiseSound(const std::string& name);

}  // namespace content

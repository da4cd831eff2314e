#pragma once
#include "platform/core/AudioBackend.h"

namespace engine {

// The audio backend of a machine without a sound device: every call is accepted and nothing is
// heard. Clips still get distinct ids, so callers behave exactly as with sound.
class SilentAudio : public AudioBackend {
public:
    ClipId CreateClip(const SoundBuffer&) override { return ++lastClip; }
    void PlayOnce(ClipId, float) override {}
    void PlayMusic(ClipId, float, bool) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}

private:
    ClipId lastClip = 0;
};

}  // namespace engine

#pragma once
#include "platform/core/SoundBuffer.h"

namespace engine {

using ClipId = int;  // 0 is "no clip"

// What the engine asks of an audio device. Without one (no device, as under CI) the game is silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual ClipId CreateClip(const SoundBuffer& sound) = 0;
    virtual void PlayOnce(ClipId clip, float volume) = 0;
    virtual void PlayMusic(ClipId clip, float volume, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace engine

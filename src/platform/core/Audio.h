#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AudioBackend.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vec.h"

namespace engine {

// Plays named clips through the audio backend, if there is one. Every play is also kept in a
// short history that tests read.
class Audio {
public:
    static void SetBackend(AudioBackend* backend);
    // Turns a clip name into samples (the synthesiser); called once per clip.
    static void SetSoundProvider(std::function<const SoundBuffer*(const std::string&)> provider);
    static void PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume = 1);
    static void PlayMusic(const std::string& clipName, float volume, bool loop);
    static void SetMusicVolume(float volume);
    static void StopMusic();
    static const std::vector<std::string>& History();
    static void ClearHistory();

private:
    static ClipId Resolve(const std::string& name);
};

}  // namespace engine

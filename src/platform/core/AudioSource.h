#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {

// Plays one music clip on the engine's music channel: the clip by name, its volume and looping.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool isPlaying() const { return playing_; }
    // How often Play has started a clip, for tests and the log.
    int playCount() const { return playCount_; }

private:
    float volume_ = 1;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine

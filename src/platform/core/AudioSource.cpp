/*
 * Drives the shared music channel of Audio; a volume set while not playing is only stored, and the
 * next Play passes it on.
 */
#include "platform/core/AudioSource.h"

#include "platform/core/Audio.h"

namespace engine {

void AudioSource::Play() {
    playing_ = !clip.empty();
    if (!playing_) return;
    ++playCount_;
    Audio::PlayMusic(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (playing_) Audio::StopMusic();
    playing_ = false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (playing_) Audio::SetMusicVolume(volume);
}

}  // namespace engine

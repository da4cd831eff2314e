#pragma once
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/core/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer. Clips are converted once to the device's format and kept in memory;
// effects take any free channel, and music (a long clip) has a channel of its own.
class SdlAudio : public AudioBackend {
public:
    static constexpr int kChannelCount = 16;
    static constexpr int kMusicChannel = 0;  // reserved, so effects never take it

    // The mixer on the default device, or a silent backend (after one log line) when there is
    // no device, as under CI. Needs a live SdlApp.
    static std::unique_ptr<AudioBackend> Open();

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Returns 0 for an empty sound.
    ClipId CreateClip(const SoundBuffer& sound) override;
    // Dropped when every effect channel is busy.
    void PlayOnce(ClipId clip, float volume) override;
    void PlayMusic(ClipId clip, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Clip {
        std::vector<Uint8> data;  // the chunk plays from here and is declared after, so goes first
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    SdlAudio(int frequency, Uint16 format, int channels);
    Mix_Chunk* Find(ClipId clip) const;

    int frequency;
    Uint16 format;
    int channels;
    std::vector<std::unique_ptr<Clip>> clips;  // id n is clips[n - 1]
};

}  // namespace engine

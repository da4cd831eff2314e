/*
 * Plays sounds through SDL2_mixer, or hands back a silent backend when the device cannot be
 * opened. Open starts the audio subsystem and the mixer, reads back the format in use and passes
 * it to the constructor. CreateClip converts each sound to that format up front, so the play calls
 * just look up a chunk by id, set a volume and start a channel. Clips stay in memory until the
 * destructor, which keeps their ids valid.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/SilentAudio.h"

namespace engine {
namespace {

constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz

// The negated test also sends NaN to 0, which a plain volume <= 0 would let through. Volumes above
// 1 are capped; 0.5 gives 64 of the mixer's 128.
int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return int(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioBackend> Silent(const std::string& reason) {
    Log::Warning("audio: no sound device (" + reason + "); the game is silent");
    return std::make_unique<SilentAudio>();
}

// Keeps stderr quiet while it lives. The sound libraries below SDL print their own errors there
// (ALSA prints nine lines on a machine without a sound card) before SDL reports the one that
// matters, which the game says in one line of its own; verbose runs still show them.
class QuietStderr {
public:
    QuietStderr() {
        if (Log::IsVerbose()) return;
        // Text buffered earlier still belongs on the real stderr, so it goes out before the
        // switch.
        std::fflush(stderr);
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy the destructor could not bring stderr back, so it is left alone.
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

// Starts SDL's audio and the mixer; the reason on failure, else empty.
std::string OpenDevice() {
    // Lives until the function returns, so the warning Silent logs afterwards is visible again.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(SoundBuffer::kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        // Copied before the shutdown call, which could replace SDL's error text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    return "";
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::Open() {
    if (const std::string reason = OpenDevice(); !reason.empty()) return Silent(reason);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested; clips must match what it
    // really uses.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<AudioBackend>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, Uint16 format, int channels)
    : frequency(frequency), format(format), channels(channels) {
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(kMusicChannel + 1);
}

SdlAudio::~SdlAudio() {
    // Channels read straight from the clips' buffers, so playback stops before those are freed,
    // and the mixer closes after its chunks are gone.
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlAudio::CreateClip(const SoundBuffer& sound) {
    if (sound.samples.empty()) return 0;
    const int bytes = int(sound.samples.size() * sizeof(int16_t));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SoundBuffer::kSampleRate, format, Uint8(channels),
                          frequency) < 0) {
        Log::Error(std::string("audio: cannot convert clip: ") + SDL_GetError());
        return 0;
    }
    auto clip = std::make_unique<Clip>();
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // samples are 2000 bytes, and a len_mult of 2 makes that 4000.
    clip->data.resize(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(clip->data.data(), sound.samples.data(), size_t(bytes));
    if (cvt.needed) {
        cvt.buf = clip->data.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error(std::string("audio: cannot convert clip: ") + SDL_GetError());
            return 0;
        }
        clip->data.resize(size_t(cvt.len_cvt));
    } else {
        clip->data.resize(size_t(bytes));
    }
    // The chunk points into data without copying it, so data must have its final size by now.
    clip->chunk.reset(Mix_QuickLoad_RAW(clip->data.data(), Uint32(clip->data.size())));
    if (!clip->chunk) {
        Log::Error(std::string("audio: cannot load clip: ") + Mix_GetError());
        return 0;
    }
    clips.push_back(std::move(clip));
    return ClipId(clips.size());
}

// Ids start at 1, so the 0 CreateClip returns on failure finds nothing and the play calls ignore
// it.
Mix_Chunk* SdlAudio::Find(ClipId clip) const {
    if (clip <= 0 || size_t(clip) > clips.size()) return nullptr;
    return clips[size_t(clip) - 1]->chunk.get();
}

void SdlAudio::PlayOnce(ClipId clip, float volume) {
    Mix_Chunk* chunk = Find(clip);
    if (!chunk) return;
    // Choosing the channel first lets its volume be set before the first sample plays.
    for (int channel = kMusicChannel + 1; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
        return;
    }
}

void SdlAudio::PlayMusic(ClipId clip, float volume, bool loop) {
    Mix_Chunk* chunk = Find(clip);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    // Starting on a busy channel replaces the track playing there; -1 repeats without end, 0 plays
    // once.
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudio::SetMusicVolume(float volume) {
    Mix_Volume(kMusicChannel, MixerVolume(volume));
}

void SdlAudio::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Mono 16-bit PCM at a fixed rate, made by the sound synthesiser and played by the audio backend.
struct SoundBuffer {
    static constexpr int kSampleRate = 44100;
    std::vector<int16_t> samples;
    float Seconds() const { return float(samples.size()) / kSampleRate; }
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/SoundBuffer.h"

namespace content::sound {

constexpr int kSampleRate = engine::SoundBuffer::kSampleRate;

enum class Wave { Square, Triangle, Sine };

// Attack, decay to the sustain level, hold while the note lasts, then release; in seconds.
// Every stage ramps, so no note starts or stops with a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // The level `t` seconds after the start of a note held for `held` seconds.
    float At(float t, float held) const;
};

// How one instrument sounds.
struct Voice {
    Wave wave = Wave::Square;
    float duty = 0.5f;  // squares: the part of each period spent high
    Envelope envelope;
    float volume = 0.3f;
    float vibratoDepth = 0;  // a fraction of the frequency
    float vibratoRate = 5.5f;
    float vibratoDelay = 0.12f;  // seconds before the vibrato sets in
};

// A mono mix that sounds are added into. In a looping mix what sounds past the end continues
// from the start, so the loop point joins without a gap or a jump.
class Synth {
public:
    Synth(float seconds, bool loop);
    // Sample index of a time, the same rounding for every caller so notes meet exactly.
    static int SampleAt(float seconds) { return int(seconds * kSampleRate + 0.5f); }

    // A pitched note; with endFrequency > 0 the pitch glides there over the held time.
    void Tone(const Voice& voice, int start, float held, float frequency, float endFrequency = 0);
    // Filtered noise: brightness near 0 is a low rumble, near 1 a hiss; highPass keeps only the
    // top (cymbals and hats).
    void Noise(int start, float held, float volume, const Envelope& envelope, float brightness,
               bool highPass = false);
    void Kick(int start, float volume);
    void Snare(int start, float volume);
    void Hat(int start, float volume);

    // The mix scaled so its loudest sample is `peak` of full scale (0 to 1).
    engine::SoundBuffer Finish(float peak) const;

private:
    // Walks the mix from a start sample, wrapping in a loop and stopping at the end otherwise.
    class Cursor {
    public:
        Cursor(Synth& synth, long start);
        // False once a one-shot mix has run out of room.
        bool Add(float value);

    private:
        std::vector<float>& mix_;
        bool loop_;
        long index_;
    };
    float NextNoise();

    std::vector<float> mix_;
    bool loop_;
    uint32_t noise_ = 0xACE1u;
};

// Equal temperament, A4 (MIDI 69) = 440 Hz.
float MidiFrequency(int midi);

}  // namespace content::sound

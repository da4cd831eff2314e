/*
 * Adds simple waves and filtered noise into a float mix and converts it to 16-bit samples. Tone
 * and Noise compute one sample at a time, shape it with an Envelope and pass it to a Cursor, which
 * handles wrapping and the end of the mix. The drums are built from those two. Finish comes last,
 * because only the complete mix shows how loud it gets.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Stages never shorter than this, so even a percussive envelope has no step.
constexpr float kMinRamp = 0.002f;

// Band-limited correction of a step at phase 0 (PolyBLEP), which keeps squares from aliasing
// into a harsh buzz.
float PolyBlep(float t, float dt) {
    // Only samples within one phase step `dt` of the edge change. At phase 0 the result is -1,
    // which brings the square's 1 down to 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator(Wave wave, float phase, float dt, float duty) {
    switch (wave) {
        case Wave::Square: {
            float v = phase < duty ? 1.f : -1.f;
            v += PolyBlep(phase, dt);
            // Shifts the phase so that the falling edge, at `duty`, lies at 0; the correction is
            // subtracted because this step goes down.
            const float fall = phase + 1 - duty;
            v -= PolyBlep(fall >= 1 ? fall - 1 : fall, dt);
            return v;
        }
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
    }
    return 0;
}

}  // namespace

float Envelope::At(float t, float held) const {
    const float a = std::max(attack, kMinRamp);
    const float d = std::max(decay, kMinRamp);
    const float r = std::max(release, kMinRamp);
    auto level = [&](float time) {
        if (time < a) return time / a;
        if (time < a + d) return 1 - (1 - sustain) * (time - a) / d;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < held) return level(t);
    const float fromRelease = t - held;
    if (fromRelease >= r) return 0;
    // The release starts from the level reached, not from the sustain level: a note let go halfway
    // through its attack fades from 0.5 without a jump.
    return level(held) * (1 - fromRelease / r);
}

// At least one sample is kept, so the cursor never takes a remainder by zero.
Synth::Synth(float seconds, bool loop)
    : mix_(size_t(std::max(1, SampleAt(seconds))), 0.f), loop_(loop) {}

Synth::Cursor::Cursor(Synth& synth, long start)
    : mix_(synth.mix_), loop_(synth.loop_), index_(start) {
    const long n = long(mix_.size());
    // The second remainder handles negative starts: in a mix of 100 samples, -30 becomes 70 and
    // 130 becomes 30.
    if (loop_) index_ = ((index_ % n) + n) % n;
}

bool Synth::Cursor::Add(float value) {
    const long n = long(mix_.size());
    if (index_ >= n) return false;
    // Before the start of a one-shot mix samples are dropped but still counted, so such a sound
    // enters partway through.
    if (index_ >= 0) mix_[size_t(index_)] += value;
    if (++index_ == n && loop_) index_ = 0;
    return true;
}

// Every call advances the one register that all noise in this Synth shares, so the order of the
// Noise calls affects the result. The register must not start at zero, as it would stay there.
float Synth::NextNoise() {
    // 16-bit Galois LFSR: the classic chip noise, the same on every machine.
    const uint32_t lsb = noise_ & 1u;
    noise_ >>= 1;
    if (lsb) noise_ ^= 0xB400u;
    return (noise_ & 1u) ? 1.f : -1.f;
}

void Synth::Tone(const Voice& voice, int start, float held, float frequency, float endFrequency) {
    const float total = held + std::max(voice.envelope.release, kMinRamp);
    const int count = int(total * kSampleRate);
    float phase = 0;
    Cursor out(*this, start);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        // The glide moves by equal ratios, not equal steps: from 150 to 45 Hz it passes about 82
        // Hz halfway. It stays at the end pitch during the release.
        float f = frequency;
        if (endFrequency > 0)
            f *= std::pow(endFrequency / frequency, held > 0 ? std::min(t / held, 1.f) : 1.f);
        if (voice.vibratoDepth > 0 && t > voice.vibratoDelay)
            f *= 1 + voice.vibratoDepth *
                         std::sin(kTwoPi * voice.vibratoRate * (t - voice.vibratoDelay));
        const float dt = f / kSampleRate;
        if (!out.Add(voice.volume * voice.envelope.At(t, held) *
                     Oscillator(voice.wave, phase, dt, voice.duty)))
            break;
        // Summing the phase keeps the wave continuous while the frequency changes; computing it
        // from the time would make it jump.
        phase += dt;
        if (phase >= 1) phase -= std::floor(phase);
    }
}

void Synth::Noise(int start, float held, float volume, const Envelope& envelope, float brightness,
                  bool highPass) {
    const int count = int((held + std::max(envelope.release, kMinRamp)) * kSampleRate);
    const float k = std::clamp(brightness, 0.01f, 1.f);
    float low = 0;
    Cursor out(*this, start);
    for (int i = 0; i < count; ++i) {
        const float white = NextNoise();
        // A one-pole low-pass: `low` moves by the share k towards each new value, so a small k
        // follows slowly and keeps only the deep part. What it misses is the high part.
        low += k * (white - low);
        const float v = highPass ? white - low : low;
        if (!out.Add(volume * envelope.At(float(i) / kSampleRate, held) * v)) break;
    }
}

void Synth::Kick(int start, float volume) {
    // A sine that drops from a punchy 150 Hz to a 45 Hz boom.
    Voice body{Wave::Sine, 0.5f, {0.002f, 0.12f, 0.0f, 0.03f}, volume};
    // The envelope reaches zero at 0.122 s, before the held time is over, so the release is
    // silent.
    Tone(body, start, 0.14f, 150, 45);
    Noise(start, 0.01f, volume * 0.3f, {0.001f, 0.01f, 0.f, 0.01f}, 0.5f);
}

void Synth::Snare(int start, float volume) {
    Voice body{Wave::Triangle, 0.5f, {0.002f, 0.06f, 0.f, 0.02f}, volume * 0.6f};
    Tone(body, start, 0.06f, 190, 150);
    Noise(start, 0.12f, volume, {0.002f, 0.12f, 0.f, 0.04f}, 0.6f);
}

void Synth::Hat(int start, float volume) {
    Noise(start, 0.03f, volume, {0.001f, 0.03f, 0.f, 0.02f}, 0.3f, true);
}

engine::SoundBuffer Synth::Finish(float peak) const {
    float loudest = 0;
    for (float v : mix_) loudest = std::max(loudest, std::abs(v));
    // A silent mix gets a scale of 0 instead of a division by zero.
    const float scale = loudest > 0 ? peak * 32767 / loudest : 0;
    engine::SoundBuffer out;
    out.samples.reserve(mix_.size());
    for (float v : mix_)
        out.samples.push_back(int16_t(std::clamp(std::lround(v * scale), -32767l, 32767l)));
    return out;
}

// Twelve semitones double the frequency: 57 gives 220 Hz, 81 gives 880 Hz.
float MidiFrequency(int midi) {
    return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}

}  // namespace content::sound

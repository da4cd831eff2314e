/*
 * Builds the one-shot effects, each by layering tones and noise in a Synth of its own that does
 * not loop. Finish brings every mix to the same peak, so the volumes only set the balance between
 * layers. Whatever runs past a Synth's length is cut off, so the length must cover the start, held
 * time and release of the last sound.
 */
#include "content/sound/SoundEffects.h"

#include "content/sound/Synth.h"

namespace content::sound {

namespace {

// Effects are a little louder than the music but keep clear of full scale.
constexpr float kEffectPeak = 0.66f;

}  // namespace

engine::SoundBuffer CollectDiamondSound() {
    Synth synth(0.32f, false);
    const Voice bell{Wave::Square, 0.25f, {0.002f, 0.08f, 0.35f, 0.12f}, 0.3f};
    const Voice shimmer{Wave::Sine, 0.5f, {0.002f, 0.1f, 0.2f, 0.1f}, 0.25f};
    synth.Tone(bell, 0, 0.06f, MidiFrequency(88));  // E6
    synth.Tone(shimmer, 0, 0.06f, MidiFrequency(100));
    const int second = Synth::SampleAt(0.07f);
    synth.Tone(bell, second, 0.1f, MidiFrequency(95));  // B6
    synth.Tone(shimmer, second, 0.1f, MidiFrequency(107));
    return synth.Finish(kEffectPeak);
}

engine::SoundBuffer LevelEndSound() {
    Synth synth(1.15f, false);
    Voice lead{Wave::Square, 0.25f, {0.004f, 0.05f, 0.7f, 0.06f}, 0.25f};
    const Voice harmony{Wave::Square, 0.5f, {0.004f, 0.05f, 0.6f, 0.06f}, 0.12f};
    const Voice bass{Wave::Triangle, 0.5f, {0.004f, 0.05f, 0.8f, 0.08f}, 0.4f};
    // C - E - G, then a held high C over a C major chord.
    static constexpr int kRun[3] = {72, 76, 79};
    static constexpr int kUnder[3] = {67, 72, 76};
    static constexpr int kBass[3] = {48, 52, 55};
    for (int i = 0; i < 3; ++i) {
        const int start = Synth::SampleAt(i * 0.13f);
        synth.Tone(lead, start, 0.11f, MidiFrequency(kRun[i]));
        synth.Tone(harmony, start, 0.11f, MidiFrequency(kUnder[i]));
        synth.Tone(bass, start, 0.11f, MidiFrequency(kBass[i]));
    }
    // Three steps of 0.13 s, so the chord lands where a fourth note of the run would.
    const int final = Synth::SampleAt(0.39f);
    // Tone has already written the run into the mix, so changing the voice now affects the last
    // note alone.
    lead.vibratoDepth = 0.008f;
    lead.envelope = {0.004f, 0.1f, 0.7f, 0.25f};
    synth.Tone(lead, final, 0.45f, MidiFrequency(84));
    synth.Tone(harmony, final, 0.45f, MidiFrequency(79));
    synth.Tone(harmony, final, 0.45f, MidiFrequency(76));
    synth.Tone(bass, final, 0.45f, MidiFrequency(48));
    synth.Noise(final, 0.05f, 0.12f, {0.002f, 0.3f, 0.f, 0.3f}, 0.5f, true);
    return synth.Finish(kEffectPeak);
}

engine::SoundBuffer HitSound() {
    Synth synth(0.42f, false);
    const Voice thud{Wave::Sine, 0.5f, {0.002f, 0.25f, 0.f, 0.05f}, 0.8f};
    // With no sustain, the decay makes the thud fade while its pitch falls from 120 to 38 Hz.
    synth.Tone(thud, 0, 0.25f, 120, 38);
    synth.Noise(0, 0.3f, 0.5f, {0.002f, 0.3f, 0.f, 0.08f}, 0.12f);
    synth.Noise(Synth::SampleAt(0.02f), 0.15f, 0.18f, {0.002f, 0.15f, 0.f, 0.05f}, 0.7f);
    return synth.Finish(kEffectPeak);
}

}  // namespace content::sound

/*
 * Checks the synthesiser from its parts up to a whole song: the level of a note over time, mixing
 * with and without wrap-around, the final scaling, note names and song length. Tones are added to
 * a Synth with Tone, and Finish turns the mix into 16-bit samples scaled to the given peak. Sample
 * counts rest on 44100 samples a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/sound/Song.h"
#include "content/sound/Synth.h"

namespace {

using content::sound::Envelope;
using content::sound::Synth;
using content::sound::Voice;
using content::sound::Wave;

TEST(EnvelopeTest, RisesFromSilenceAndFallsBackToIt) {
    // The second argument of At is how long the note is held. The level climbs to 1 within 0.01 s,
    // settles at 0.5 and takes 0.1 s to fade after release, so at 1.05 s half the fade is over and
    // 0.25 is left.
    const Envelope e{0.01f, 0.02f, 0.5f, 0.1f};
    EXPECT_EQ(e.At(0, 1), 0);
    EXPECT_NEAR(e.At(0.01f, 1), 1, 1e-4);
    EXPECT_NEAR(e.At(0.5f, 1), 0.5f, 1e-4);
    EXPECT_NEAR(e.At(1.05f, 1), 0.25f, 1e-3);
    EXPECT_EQ(e.At(1.2f, 1), 0);
    EXPECT_EQ(e.At(-0.1f, 1), 0);
    // A note let go during its attack releases from the level it had reached.
    EXPECT_NEAR(e.At(0.005f, 0.005f), 0.5f, 1e-3);
}

// A sudden jump in level would click. Half a millisecond after the start the level must still be
// under one half, and half a millisecond after the release still above it.
TEST(EnvelopeTest, ZeroLengthStagesStillRamp) {
    const Envelope e{0, 0, 1, 0};
    EXPECT_LT(e.At(0.0005f, 1), 0.5f);
    EXPECT_GT(e.At(1.0005f, 1), 0.5f);
}

TEST(SynthTest, ALoopingMixCarriesANoteOverTheEndIntoTheStart) {
    Synth loop(1, true), once(1, false);
    // The note starts at 0.9 s and is held for 0.3 s, so 0.2 s of it, or 8820 samples, runs past
    // the one-second end. The looping mix adds that part at the start, where the first 4000
    // samples are examined; the other mix drops it.
    const Voice v{Wave::Sine, 0.5f, {0.001f, 0.01f, 1.f, 0.01f}, 0.5f};
    for (Synth* s : {&loop, &once}) s->Tone(v, Synth::SampleAt(0.9f), 0.3f, 440);
    const auto looped = loop.Finish(0.5f), cut = once.Finish(0.5f);
    ASSERT_EQ(looped.samples.size(), size_t(44100));
    int loudStart = 0;
    for (int i = 0; i < 4000; ++i)
        loudStart = std::max(loudStart, std::abs(int(looped.samples[i])));
    EXPECT_GT(loudStart, 10000);
    for (int i = 0; i < 4000; ++i) ASSERT_EQ(cut.samples[i], 0);
}

TEST(SynthTest, FinishScalesTheLoudestSampleToThePeak) {
    Synth s(0.2f, false);
    s.Tone(Voice{Wave::Square, 0.5f, {}, 3.f}, 0, 0.1f, 220);
    int peak = 0;
    for (int16_t v : s.Finish(0.6f).samples) peak = std::max(peak, std::abs(int(v)));
    // The target is 19660.2, and the tolerance of 2 leaves room for rounding to whole samples.
    EXPECT_NEAR(peak, 0.6 * 32767, 2);
    // Silence stays silence.
    for (int16_t v : Synth(0.1f, false).Finish(0.6f).samples) ASSERT_EQ(v, 0);
}

TEST(SongTest, NoteNamesMapToMidiNumbers) {
    struct Case {
        const char* text;
        int midi;
    };
    // A sharp adds one and a flat takes one away: B3 is 59, so Bb3 is 58. Rests give -1, and so
    // does text that is not a capital A to G, an optional sign and one octave digit.
    for (const Case& c : {Case{"A4", 69},
                          {"C5", 72},
                          {"F#4", 66},
                          {"Bb3", 58},
                          {"C#6", 85},
                          {"B0", 23},
                          {"-", -1},
                          {".", -1},
                          {"H4", -1},
                          {"C", -1},
                          {"C#", -1},
                          {"C55", -1},
                          {"c5", -1}})
        EXPECT_EQ(content::sound::ParseNote(c.text, int(std::char_traits<char>::length(c.text))),
                  c.midi)
            << c.text;
}

// Two chords and two melody bars of eight steps make the song two bars long. The fading end of the
// last notes must not lengthen the buffer.
TEST(SongTest, ASongLastsExactlyItsBars) {
    content::sound::Song song;
    song.bpm = 120;
    song.chords = "C G";
    song.melody = "C5 - E5 - G5 - - . | B4 - D5 - G5 - - .";
    song.bass = {0, 7, 0, 7, 0, 7, 0, 7};
    song.drums = "k...s...k...s...";
    const auto buffer = content::sound::RenderSong(song, 0.5f);
    EXPECT_EQ(buffer.samples.size(), size_t(4 * 44100));  // two bars of four half-second beats
}

}  // namespace

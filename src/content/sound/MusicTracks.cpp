/*
 * Holds the music as data: one function per song fills in tempo, chords, melody, bass and drum
 * patterns, and the two accessors at the end build the songs on first use and hand out the same
 * objects afterwards. The songs share one shape: eight chords, eight melody bars of eight entries
 * split by "|", eight bass steps and sixteen drum characters. Keep these counts in step when
 * editing a tune.
 */
#include "content/sound/MusicTracks.h"

namespace content::sound {

namespace {

// Short name that keeps the rests in the bass patterns readable.
constexpr int R = Song::kRest;

// A soft pulse lead with a touch of vibrato on held notes.
Voice Lead(float duty, float volume) {
    Voice v;
    v.wave = Wave::Square;
    v.duty = duty;
    v.envelope = {0.006f, 0.12f, 0.55f, 0.08f};
    v.volume = volume;
    v.vibratoDepth = 0.006f;
    return v;
}

Song Menu() {
    Song s;
    s.bpm = 120;
    s.chords = "C G Am F C G F G";
    s.melody =
        "E5 - G5 - C6 - B5 A5 | G5 - D5 - G5 - - . | A5 - C6 - E6 - D6 C6 | A5 - - - F5 G5 A5 . |"
        "G5 - E5 - C5 - E5 G5 | B5 - D6 - B5 - G5 . | A5 - C6 - A5 - F5 A5 | G5 - - - D5 - - .";
    s.bass = {0, R, 7, R, 12, R, 7, R};
    s.drums = "k.......s.......";
    s.fill = "k.......s...s.s.";
    // Lead replaces the whole voice, so the two changes below must come after it. They swap the
    // square wave for a triangle and raise the volume from 0.22 to 0.34, while the envelope and
    // vibrato from Lead stay.
    s.lead = Lead(0.5f, 0.22f);
    s.lead.wave = Wave::Triangle;
    s.lead.volume = 0.34f;
    s.arpeggio = true;
    return s;
}

Song Play1() {
    Song s;
    s.bpm = 140;
    s.chords = "Am F C G Am F G E";
    // Adjacent literals join into one string, and some bars run across the break. The space before
    // the closing quote keeps entries apart: without it "- " and "D6" would join as "-D6".
    s.melody =
        "A4 C5 E5 A5 G5 E5 C5 E5 | F5 - A5 - C6 - A5 F5 | E5 G5 C6 G5 E5 - C5 . | D5 - G5 - B5 - "
        "D6 - |"
        "C6 B5 A5 - E5 - A5 . | C6 - A5 - F5 A5 C6 - | B5 - G5 - D5 - G5 B5 | G#5 - B5 - E6 - - .";
    s.bass = {0, 0, 12, 0, 7, 0, 12, 7};
    s.drums = "k.h.s.h.k.k.s.h.";
    s.fill = "k.h.s.h.k.s.s.ss";
    s.lead = Lead(0.25f, 0.2f);
    return s;
}

Song Play2() {
    Song s;
    s.bpm = 150;
    s.chords = "Dm Bb C Dm Dm Bb C A";
    s.melody =
        "D5 . D5 F5 A5 . F5 D5 | D5 . D5 F5 Bb5 . A5 F5 | E5 . E5 G5 C6 . G5 E5 | F5 E5 D5 - A4 - "
        "- . |"
        "A5 - G5 F5 E5 F5 G5 A5 | Bb5 - A5 G5 F5 G5 A5 Bb5 | C6 - Bb5 A5 G5 A5 Bb5 G5 |"
        "A5 - E5 - C#5 - E5 .";
    s.bass = {0, 12, 0, 12, 0, 12, 7, 12};
    s.drums = "k.h.s.hkk.h.s.h.";
    s.fill = "k.s.s.k.s.s.ssss";
    s.lead = Lead(0.125f, 0.18f);
    // Set only for some songs; those that leave it out keep Song's default.
    s.arpeggio = true;
    return s;
}

Song Play3() {
    Song s;
    s.bpm = 128;
    s.chords = "F Dm Bb C F Dm Gm C";
    s.melody =
        "C5 F5 A5 F5 C6 - A5 . | D5 F5 A5 F5 D6 - A5 . | D5 F5 Bb5 - A5 G5 F5 . | E5 G5 C6 - Bb5 - "
        "G5 - |"
        "A5 - C6 - F6 - C6 A5 | F5 - A5 - D6 - A5 F5 | G5 - Bb5 - D6 C6 Bb5 A5 | G5 - E5 - C5 - - "
        ".";
    s.bass = {0, R, 12, 0, R, 0, 12, R};
    s.drums = "k...s.h.k.h.s...";
    s.fill = "k...s.h.k.s.s.s.";
    s.lead = Lead(0.5f, 0.18f);
    return s;
}

Song Play4() {
    Song s;
    s.bpm = 136;
    s.chords = "Em C D B Em C Am B";
    s.melody =
        "E5 - G5 B5 E6 - B5 G5 | E5 - G5 C6 E6 - C6 G5 | F#5 - A5 D6 F#6 - D6 A5 | D#6 - B5 - F#5 "
        "- B4 . |"
        "G5 F#5 E5 - B4 - E5 G5 | C6 B5 A5 - G5 - E5 - | A5 - C6 - E6 D6 C6 A5 | B5 - - - D#5 - "
        "F#5 .";
    s.bass = {0, 7, 12, 7, 0, 7, 12, 7};
    s.drums = "k.hhs.h.k.hhs.hh";
    s.fill = "k.hhs.h.s.s.k.ss";
    s.lead = Lead(0.25f, 0.18f);
    s.arpeggio = true;
    return s;
}

}  // namespace

const Song& MenuTrack() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Song song = Menu();
    return song;
}

const Song* PlayTrack(int index) {
    // The first call builds all four songs, whichever index is asked for.
    static const Song songs[4] = {Play1(), Play2(), Play3(), Play4()};
    // Tracks are numbered from 1: index 3 gives songs[2], which is Play3. An index such as 0 or 5
    // gives nullptr, so the caller must check before using the result.
    return index >= 1 && index <= 4 ? &songs[index - 1] : nullptr;
}

}  // namespace content::sound

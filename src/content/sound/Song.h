#pragma once
#include <array>

#include "content/sound/Synth.h"
#include "platform/core/SoundBuffer.h"

namespace content::sound {

// A short looping chiptune: a lead melody over chords, a bass line and a drum beat. The song
// is as long as its chords (one bar of four beats each).
struct Song {
    static constexpr int kRest = -100;

    float bpm = 120;
    // One chord per bar: a root with an optional sharp or flat and "m" for minor ("C", "F#m").
    const char* chords = "";
    // One token per eighth note: a note ("C5", "F#4", "Bb5"), "-" to hold the one before, "."
    // for silence; "|" between bars is only for reading.
    const char* melody = "";
    // The bass plays one eighth-note step after another: semitones above the chord's root, or
    // kRest.
    std::array<int, 8> bass{};
    // Sixteen drum steps per bar: 'k' kick, 's' snare, 'h' hat, '.' nothing.
    const char* drums = "";
    // Sixteen steps that replace the drums in the last bar, leading back into the first; unused
    // when empty.
    const char* fill = "";
    Voice lead;
    // Quiet sixteenth-note broken chords under the melody.
    bool arpeggio = false;
};

// Renders the song as an exact loop, its loudest sample at `peak` of full scale.
engine::SoundBuffer RenderSong(const Song& song, float peak);

// MIDI number of a note name such as "C5", "F#4" or "Bb3"; -1 if it is not one.
int ParseNote(const char* text, int length);

}  // namespace content::sound

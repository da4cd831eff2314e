/*
 * Turns a song written as text into a looping sound buffer. The chords are parsed first, since
 * their count fixes the length of the mix; the melody is then laid over the whole length, and
 * bass, broken chords and drums follow bar by bar. All of them add into one Synth, and its Finish
 * scales the sum, so the volumes here only balance the parts against each other.
 */
#include "content/sound/Song.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace content::sound {

namespace {

struct Chord {
    int root;  // pitch class, 0 = C
    bool minor;
};

// Only capitals A to G count; the -1 for anything else is how both parsers below recognise a token
// that is not a note.
int PitchClass(char letter) {
    static constexpr int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return letter >= 'A' && letter <= 'G' ? kClasses[letter - 'A'] : -1;
}

std::vector<std::string> Tokens(const char* text) {
    std::vector<std::string> tokens;
    std::string current;
    // The loop also visits the terminating zero, so the last word is stored by the same branch as
    // the others.
    for (const char* p = text;; ++p) {
        if (*p == '\0' || std::isspace(static_cast<unsigned char>(*p))) {
            if (!current.empty() && current != "|") tokens.push_back(current);
            current.clear();
            if (*p == '\0') break;
        } else {
            current += *p;
        }
    }
    return tokens;
}

std::vector<Chord> ParseChords(const char* text) {
    std::vector<Chord> chords;
    for (const std::string& t : Tokens(text)) {
        int root = PitchClass(t[0]);
        // A skipped token adds no chord and so no bar, which shortens the song.
        if (root < 0) continue;
        size_t i = 1;
        if (i < t.size() && t[i] == '#') root += 1, ++i;
        // A flat adds 11 instead of taking 1 away, so the remainder below never sees a negative
        // number: Bb is 11 + 11 = 22, which gives 10.
        if (i < t.size() && t[i] == 'b') root += 11, ++i;
        chords.push_back({root % 12, i < t.size() && t[i] == 'm'});
    }
    return chords;
}

}  // namespace

// The octave is one digit and must be the last character. "C5" gives 12 * 6 + 0 = 72 and "Bb3"
// gives 12 * 4 + 11 - 1 = 58.
int ParseNote(const char* text, int length) {
    if (length < 2) return -1;
    int pitch = PitchClass(text[0]);
    if (pitch < 0) return -1;
    int i = 1;
    if (text[i] == '#') pitch += 1, ++i;
    if (i < length && text[i] == 'b') pitch -= 1, ++i;
    if (i != length - 1 || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    return 12 * (text[i] - '0' + 1) + pitch;
}

engine::SoundBuffer RenderSong(const Song& song, float peak) {
    const std::vector<Chord> chords = ParseChords(song.chords);
    const int bars = int(chords.size());
    // The tempo must be above zero. At 120 a beat lasts 0.5 s and a bar 2 s, so eight chords make
    // a 16 s loop.
    const float beat = 60.f / song.bpm;
    const float eighth = beat / 2, sixteenth = beat / 4;
    Synth synth(bars * 4 * beat, true);
    const auto at = [](float seconds) { return Synth::SampleAt(seconds); };

    // Melody, with a quiet echo a dotted eighth later that spills over the loop point into the
    // first bar, as it would in a song that keeps playing.
    const std::vector<std::string> melody = Tokens(song.melody);
    Voice echo = song.lead;
    echo.volume *= 0.3f;
    // The index is the time in eighths. "-" and "." do not parse as notes and are passed over, yet
    // still take up their place: in "C5 - . E5" the first note lasts two steps and E5 starts at
    // step 3.
    for (size_t i = 0; i < melody.size(); ++i) {
        const int midi = ParseNote(melody[i].c_str(), int(melody[i].size()));
        if (midi < 0) continue;
        size_t steps = 1;
        while (i + steps < melody.size() && melody[i + steps] == "-") ++steps;
        // A small gap before the next note keeps repeated notes distinct.
        const float held = steps * eighth - 0.03f;
        const float start = i * eighth;
        synth.Tone(song.lead, at(start), held, MidiFrequency(midi));
        // The slight detuning, about 3.5 cents, keeps the echo from merging with the lead.
        synth.Tone(echo, at(start + 3 * sixteenth), held, MidiFrequency(midi) * 1.002f);
    }

    const Voice bass{Wave::Triangle, 0.5f, {0.004f, 0.08f, 0.6f, 0.04f}, 0.42f};
    const Voice arp{Wave::Square, 0.125f, {0.002f, 0.05f, 0.3f, 0.03f}, 0.07f};
    for (int bar = 0; bar < bars; ++bar) {
        // Adding 12 before the remainder keeps it from going negative: C (0) gives a bass root of
        // 40 + 8 = 48, E (4) gives 40.
        const Chord chord = chords[bar];
        // Bass roots between E2 and D#3, broken chords an octave and a half above.
        const int bassRoot = 40 + (chord.root - 4 + 12) % 12;
        const float barStart = bar * 4 * beat;
        for (int step = 0; step < 8; ++step) {
            // A step of 0 is the root itself, not silence, which is why rests need a value of
            // their own.
            if (song.bass[step] == Song::kRest) continue;
            synth.Tone(bass, at(barStart + step * eighth), eighth - 0.02f,
                       MidiFrequency(bassRoot + song.bass[step]));
        }
        if (song.arpeggio) {
            const int third = chord.minor ? 3 : 4;
            const int shape[4] = {0, third, 7, 12};
            for (int step = 0; step < 16; ++step)
                synth.Tone(arp, at(barStart + step * sixteenth), sixteenth * 0.6f,
                           MidiFrequency(bassRoot + 24 + shape[step % 4]));
        }
        const char* drums =
            bar == bars - 1 && std::strlen(song.fill) == 16 ? song.fill : song.drums;
        // A pattern shorter than sixteen steps leaves the rest of its bar without drums.
        for (int step = 0; step < 16 && drums[step]; ++step) {
            const int start = at(barStart + step * sixteenth);
            switch (drums[step]) {
                case 'k':
                    synth.Kick(start, 0.45f);
                    break;
                case 's':
                    synth.Snare(start, 0.22f);
                    break;
                case 'h':
                    synth.Hat(start, 0.10f);
                    break;
                default:
                    break;
            }
        }
    }
    return synth.Finish(peak);
}

}  // namespace content::sound

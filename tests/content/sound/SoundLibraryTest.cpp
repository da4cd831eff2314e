/*
 * Checks the effects and the music as sample data: how long they last, how loud they get, how they
 * start, end and loop, and whether they come out the same each time. The two tables of names and
 * permitted lengths drive several of the tests. FindSound gives the library's kept buffer for a
 * name, SynthesiseSound makes a new one. Loudness is judged on 16-bit samples, with 32767 as full
 * scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/sound/SoundLibrary.h"

namespace {

using content::FindSound;

// Samples are widened to int first, so the lowest one, -32768, has a magnitude that fits. A buffer
// without samples gives 0.
int Peak(const engine::SoundBuffer& b) {
    int peak = 0;
    for (int16_t s : b.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
};

constexpr Expected kEffects[] = {
    {"Sound/CollectDiamond", 0.1f, 0.6f},
    {"Sound/LevelEnd", 0.7f, 1.5f},
    {"Sound/Hit", 0.25f, 0.6f},
};
constexpr Expected kMusic[] = {
    {"Music/Menu", 8, 16},  {"Music/Play1", 8, 16}, {"Music/Play2", 8, 16},
    {"Music/Play3", 8, 16}, {"Music/Play4", 8, 16},
};

// The assertion returns from this helper alone, so the caller's loop still goes on to the next
// name. Both limits are inclusive.
void ExpectLength(const Expected& e) {
    SCOPED_TRACE(e.name);
    const engine::SoundBuffer* sound = FindSound(e.name);
    ASSERT_NE(sound, nullptr);
    EXPECT_GE(sound->Seconds(), e.minSeconds);
    EXPECT_LE(sound->Seconds(), e.maxSeconds);
}

TEST(SoundLibraryTest, EveryNamedSoundHasAPlausibleLength) {
    for (const Expected& e : kEffects) ExpectLength(e);
    for (const Expected& e : kMusic) ExpectLength(e);
    // The loops show that the listed names exist; the equal count, 3 + 5 = 8, shows that the
    // library has no others. A new sound therefore needs a row in one of the tables.
    EXPECT_EQ(content::SoundNames().size(), std::size(kEffects) + std::size(kMusic));
}

TEST(SoundLibraryTest, NothingClipsAndMusicStaysWellBelowFullScale) {
    for (const std::string& name : content::SoundNames()) {
        SCOPED_TRACE(name);
        const engine::SoundBuffer* sound = FindSound(name);
        ASSERT_NE(sound, nullptr);
        const int peak = Peak(*sound);
        // The limit is 29490.3, so a peak of 29490 passes and 29491 fails.
        EXPECT_LT(peak, 32767 * 0.9);
        EXPECT_GT(peak, 32767 * 0.2);  // and is audible at all
        if (name.rfind("Music/", 0) == 0) {
            EXPECT_LT(peak, 32767 * 0.7);
        }
    }
}

TEST(SoundLibraryTest, EffectsStartAndEndInSilence) {
    for (const Expected& e : kEffects) {
        const engine::SoundBuffer* sound = FindSound(e.name);
        ASSERT_NE(sound, nullptr);
        // 200 is about 0.6 % of full scale; starting or stopping at a much higher level would be
        // heard as a click.
        EXPECT_LT(std::abs(sound->samples.front()), 200) << e.name;
        EXPECT_LT(std::abs(sound->samples.back()), 200) << e.name;
    }
}

TEST(SoundLibraryTest, MusicLoopsJoinWithoutAJump) {
    for (const Expected& e : kMusic) {
        SCOPED_TRACE(e.name);
        const engine::SoundBuffer* sound = FindSound(e.name);
        ASSERT_NE(sound, nullptr);
        const auto& s = sound->samples;
        // Allows a jump of at most 983.
        EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 32767 * 0.03);
        // The step from the last sample back to the first is no bigger than the steps inside
        // the music, so the join cannot be heard as a click.
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
        // Puts the 99th percentile in its sorted place without sorting the rest: of 1000 steps,
        // the one at index 990. Measured against the largest step, a single sharp attack in the
        // music could hide a bad join.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(int(s.back()) - int(s.front())), steps[steps.size() * 99 / 100]);
    }
}

TEST(SoundLibraryTest, TracksAreDifferentTunes) {
    for (size_t i = 0; i < std::size(kMusic); ++i)
        for (size_t j = i + 1; j < std::size(kMusic); ++j)
            EXPECT_NE(FindSound(kMusic[i].name)->samples, FindSound(kMusic[j].name)->samples);
}

TEST(SoundLibraryTest, SoundsAreMadeOnceAndKept) {
    const engine::SoundBuffer* first = FindSound("Sound/Hit");
    // Compares addresses, so a second copy with equal samples would fail.
    EXPECT_EQ(FindSound("Sound/Hit"), first);
}

// A synthesiser that carried state from one call into the next would fail here, as would a kept
// buffer that differs from a newly made one.
TEST(SoundLibraryTest, SynthesisingTwiceGivesTheSameSamples) {
    for (const std::string& name : {std::string("Sound/Hit"), std::string("Music/Play2")}) {
        const auto a = content::SynthesiseSound(name);
        const auto b = content::SynthesiseSound(name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->samples, b->samples) << name;
        EXPECT_EQ(a->samples, FindSound(name)->samples) << name;
    }
}

TEST(SoundLibraryTest, UnknownNamesGiveNothing) {
    // Near misses of real names: another letter case, numbers on either side of 1 to 5, a valid
    // digit with more behind it, and a bare prefix.
    for (const char* name :
         {"", "Sound/hit", "Music/Play0", "Music/Play5", "Music/Play12", "Music/Playx", "Sound/"}) {
        EXPECT_EQ(FindSound(name), nullptr) << name;
        EXPECT_FALSE(content::SynthesiseSound(name)) << name;
    }
}

}  // namespace

/*
 * Checks the sprite library by looking sprites up by name: that the names other code relies on
 * exist, that their frame counts, looping and timing fit, and that no picture is blank or nearly
 * so. The table kExpected holds the required names and limits, while SpriteNames supplies what the
 * library itself lists, and one test compares the two. The drawing test builds two sprite sets of
 * its own instead, since the same drawing code must give the same pixels each time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/SpriteLibrary.h"
#include "pixelart/Colour.h"
#include "pixelart/SpriteSet.h"

namespace {

using content::FindSprite;
using content::kSpriteSize;
using content::SpriteAnimation;

// A pixel counts as drawn from a quarter opacity on, so fading frames still count.
int VisiblePixels(const engine::Image& image) {
    int count = 0;
    for (uint32_t p : image.pixels) count += pixelart::Alpha(p) >= 64;
    return count;
}

// Both frame limits are inclusive, and equal ones demand an exact count: Player/left must have 4
// frames, while Fence/opening may have 5, 6 or 7.
struct Expected {
    const char* name;
    int minFrames, maxFrames;
    bool loop;
};

// Sprites the rest of the game refers to by name, with the frame counts and looping they need.
// Stills have one frame; their loop flag is not asked for.
constexpr Expected kExpected[] = {
    {"Grass", 1, 1, true},         {"Brick", 1, 1, true},
    {"Wall", 1, 1, true},          {"MagicWall", 4, 8, true},
    {"Fence/closed", 1, 1, true},  {"Fence/opening", 5, 7, false},
    {"Gate/closed", 1, 1, true},   {"Gate/opening", 3, 10, false},
    {"Gate/open", 1, 8, true},     {"MagicMirror", 1, 8, true},
    {"Stone", 1, 1, true},         {"Diamond", 4, 6, true},
    {"DiamondStatic", 1, 1, true}, {"Lava", 2, 8, true},
    {"Background", 1, 1, true},    {"Player/idle", 1, 8, true},
    {"Player/left", 4, 4, true},   {"Player/right", 4, 4, true},
    {"Player/up", 4, 4, true},     {"Player/down", 4, 4, true},
    {"Player/dead", 2, 12, false}, {"Player/enterGate", 2, 12, false},
    {"Spider/left", 2, 4, true},   {"Spider/right", 2, 4, true},
    {"Spider/up", 2, 4, true},     {"Spider/down", 2, 4, true},
    {"Motyl/left", 2, 4, true},    {"Motyl/right", 2, 4, true},
    {"Motyl/up", 2, 4, true},      {"Motyl/down", 2, 4, true},
    {"Skull/left", 2, 4, true},    {"Skull/right", 2, 4, true},
    {"Skull/up", 2, 4, true},      {"Skull/down", 2, 4, true},
    {"Explosion", 3, 12, false},   {"Sparkle", 4, 16, false},
    {"HeartGone", 4, 20, false},   {"UI/Arrow", 1, 1, true},
    {"UI/Pause", 1, 1, true},      {"UI/Bomb", 1, 1, true},
    {"UI/Heart", 1, 1, true},      {"UI/Star", 1, 1, true},
    {"UI/StarEmpty", 1, 1, true},  {"UI/Lock", 1, 1, true},
    {"UI/Play", 1, 1, true},       {"UI/Home", 1, 1, true},
    {"UI/Restart", 1, 1, true},    {"UI/Sound", 1, 1, true},
    {"UI/Music", 1, 1, true},      {"HudPad", 1, 1, true},
    {"HudPadArmed", 1, 1, true},
};

TEST(SpriteLibraryTest, EveryNamedSpriteHasItsFramesAndLooping) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const SpriteAnimation* sprite = FindSprite(e.name);
        ASSERT_NE(sprite, nullptr);
        const int frames = int(sprite->frames.size());
        EXPECT_GE(frames, e.minFrames);
        EXPECT_LE(frames, e.maxFrames);
        // A sprite such as Gate/open may have from 1 to 8 frames, so its flag is compared only
        // once it has a second frame to move on to.
        if (frames > 1) {
            EXPECT_EQ(sprite->loop, e.loop);
        }
        // Playing time is worked out as frames divided by this rate, so a rate of zero would leave
        // it without a meaning.
        EXPECT_GT(sprite->framesPerSecond, 0);
    }
}

TEST(SpriteLibraryTest, OneShotEffectsLastAsLongAsTheirElements) {
    struct Timing {
        const char* name;
        float seconds;
    };
    // An explosion lives 0.4 s, a sparkle 1 s; the heart breaks in about 1.5 s.
    for (const Timing& t : {Timing{"Explosion", 0.4f}, {"Sparkle", 1.f}, {"HeartGone", 1.5f}}) {
        SCOPED_TRACE(t.name);
        const SpriteAnimation* sprite = FindSprite(t.name);
        ASSERT_NE(sprite, nullptr);
        // Frames divided by frames per second give the seconds of one run. The tolerance is a
        // fifth of the target, so an explosion may last 0.32 to 0.48 s and a heart 1.2 to 1.8 s.
        EXPECT_NEAR(sprite->frames.size() / sprite->framesPerSecond, t.seconds, t.seconds * 0.2f);
    }
}

TEST(SpriteLibraryTest, EveryFrameIsASquareTileWithSomethingOnIt) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(content::SpriteNames().empty());
    for (const std::string& name : content::SpriteNames()) {
        const SpriteAnimation* sprite = FindSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_FALSE(sprite->frames.empty()) << name;
        for (size_t f = 0; f < sprite->frames.size(); ++f) {
            SCOPED_TRACE(name + " frame " + std::to_string(f));
            const engine::Image& image = sprite->frames[f];
            EXPECT_EQ(image.width, kSpriteSize);
            EXPECT_EQ(image.height, kSpriteSize);
            ASSERT_EQ(image.pixels.size(), size_t(kSpriteSize * kSpriteSize));
            EXPECT_GE(VisiblePixels(image), 60);
        }
    }
}

TEST(SpriteLibraryTest, EveryListedNameIsFoundAndTheListHasEveryExpectedName) {
    const auto& names = content::SpriteNames();
    const std::set<std::string> unique(names.begin(), names.end());
    // The set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string& name : names) EXPECT_NE(FindSprite(name), nullptr) << name;
    for (const Expected& e : kExpected) EXPECT_TRUE(unique.count(e.name)) << e.name;
}

TEST(SpriteLibraryTest, UnknownNamesGiveNull) {
    // Names match whole and exactly: a bare prefix, another case or a trailing space finds
    // nothing.
    for (const char* name : {"", "Player", "player/idle", "Stone ", "UI/Unknown"})
        EXPECT_EQ(FindSprite(name), nullptr) << name;
}

TEST(SpriteLibraryTest, RepeatedLookUpsReturnTheSameSprite) {
    // Compares addresses, not contents, so a lookup that handed out a fresh copy would fail here.
    EXPECT_EQ(FindSprite("Stone"), FindSprite("Stone"));
}

TEST(SpriteLibraryTest, DrawingTwiceGivesIdenticalPixels) {
    const pixelart::SpriteSet first = content::art::BuildSpriteSet();
    const pixelart::SpriteSet second = content::art::BuildSpriteSet();
    // Equal name lists and frame counts are asserted first, because the loops use the first set's
    // names and frame indices to read the second.
    ASSERT_EQ(first.Names(), second.Names());
    for (const std::string& name : first.Names()) {
        const pixelart::Animation* a = first.Find(name);
        const pixelart::Animation* b = second.Find(name);
        ASSERT_EQ(a->frames.size(), b->frames.size()) << name;
        for (size_t f = 0; f < a->frames.size(); ++f)
            EXPECT_EQ(a->frames[f].pixels, b->frames[f].pixels) << name << " frame " << f;
    }
    // And the library's own copy is one of these builds.
    EXPECT_EQ(FindSprite("Lava")->frames[2].pixels, first.Find("Lava")->frames[2].pixels);
}

}  // namespace

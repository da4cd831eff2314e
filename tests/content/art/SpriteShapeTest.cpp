/*
 * Judges the game's sprites by their pixels, so that elements stay recognisable by shape as well
 * as by colour. The tests look sprites up by name and then compare two pictures through brightness
 * masks or silhouettes, compare pixels exactly, or count solid and clear pixels against a limit.
 * The mask and silhouette helpers walk both images with one index, so the two must have the same
 * size. An alpha of 128 or more counts as solid throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/SpriteLibrary.h"
#include "pixelart/Colour.h"

namespace {

using content::FindSprite;
using pixelart::Alpha;

// The three weights add up to 1, so dividing by 255 puts the result between 0 (black) and 1
// (white). Pure green, for example, gives 0.587.
float Luma(uint32_t c) {
    return (0.299f * pixelart::Red(c) + 0.587f * pixelart::Green(c) + 0.114f * pixelart::Blue(c)) /
           255.f;
}

// An unknown name records a failure and yields a blank image, so the calling test carries on. The
// blank image is static because a reference to it is returned. A sprite that is found must have at
// least one frame.
const engine::Image& FirstFrame(const std::string& name) {
    const content::SpriteAnimation* sprite = FindSprite(name);
    EXPECT_NE(sprite, nullptr) << name;
    static const engine::Image kEmpty(content::kSpriteSize, content::kSpriteSize);
    return sprite ? sprite->frames.front() : kEmpty;
}

// Per pixel: is it solid, and is it brighter than the sprite's own average? Comparing these
// masks compares drawings, not colours: a recoloured copy of a shape gives the same mask.
std::vector<int> ShapeMask(const engine::Image& image) {
    float sum = 0;
    int solid = 0;
    for (uint32_t p : image.pixels)
        if (Alpha(p) >= 128) sum += Luma(p), ++solid;
    // Only solid pixels enter the mean, so the size of the clear border does not shift it. With no
    // solid pixel the mean is 0, which avoids a division by zero, and the mask is all 0.
    const float mean = solid ? sum / solid : 0;
    std::vector<int> mask;
    mask.reserve(image.pixels.size());
    // 0 is clear, 1 is solid up to the mean and 2 is solid and brighter. Solid lumas of 0.2, 0.2
    // and 0.8 have the mean 0.4 and become 1, 1, 2.
    for (uint32_t p : image.pixels) mask.push_back(Alpha(p) < 128 ? 0 : Luma(p) > mean ? 2 : 1);
    return mask;
}

// Gives the share of positions whose mask values differ, from 0 to 1. Masks 0 1 2 2 and 0 1 1 2
// differ in one place of four, so 0.25. Pixels clear in both images count as equal and pull the
// share down.
float MaskDifference(const engine::Image& a, const engine::Image& b) {
    const std::vector<int> ma = ShapeMask(a), mb = ShapeMask(b);
    int differing = 0;
    for (size_t i = 0; i < ma.size(); ++i) differing += ma[i] != mb[i];
    return float(differing) / ma.size();
}

// Overlap of the solid parts: 1 for the same silhouette, 0 for disjoint ones.
float SilhouetteOverlap(const engine::Image& a, const engine::Image& b) {
    // Pixels solid in both are divided by pixels solid in at least one: 300 shared out of 500
    // covered gives 0.6.
    int both = 0, either = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const bool sa = Alpha(a.pixels[i]) >= 128, sb = Alpha(b.pixels[i]) >= 128;
        both += sa && sb;
        either += sa || sb;
    }
    // Two blank images count as the same silhouette, which also keeps the division away from zero.
    return either ? float(both) / either : 1.f;
}

const char* const kBoardElements[] = {"Background",  "Grass",       "Brick",        "Wall",
                                      "MagicWall",   "Lava",        "Fence/closed", "Gate/closed",
                                      "MagicMirror", "Stone",       "Diamond",      "DiamondStatic",
                                      "Player/idle", "Spider/left", "Motyl/left",   "Skull/left"};

TEST(SpriteShapeTest, BoardElementsDifferInShapeNotOnlyInColour) {
    for (const char* a : kBoardElements)
        for (const char* b : kBoardElements) {
            // Comparing as std::string orders the names by their text and not by pointer. It
            // leaves each pair once and never sets a sprite against itself.
            if (std::string(a) >= b) continue;
            EXPECT_GT(MaskDifference(FirstFrame(a), FirstFrame(b)), 0.2f) << a << " vs " << b;
        }
}

TEST(SpriteShapeTest, StatesOfOneElementAreTellableApart) {
    EXPECT_GT(MaskDifference(FirstFrame("Gate/closed"), FirstFrame("Gate/open")), 0.08f);
    // The last frame of the opening animation stands for the open fence.
    const auto& fence = FindSprite("Fence/opening")->frames;
    EXPECT_GT(MaskDifference(FirstFrame("Fence/closed"), fence.back()), 0.3f);
}

TEST(SpriteShapeTest, RoundThingsThatFallHaveDifferentOutlines) {
    // Stone and diamond fall, roll and sit side by side: their silhouettes alone must tell them
    // apart.
    EXPECT_LT(SilhouetteOverlap(FirstFrame("Stone"), FirstFrame("Diamond")), 0.75f);
    EXPECT_LT(SilhouetteOverlap(FirstFrame("Diamond"), FirstFrame("DiamondStatic")), 0.75f);
}

TEST(SpriteShapeTest, CellFillingTilesAreOpaqueAndTheRestAreCutOut) {
    for (const char* tile : {"Background", "Grass", "Brick", "Wall", "MagicWall", "Lava"})
        for (const engine::Image& frame : FindSprite(tile)->frames)
            for (uint32_t p : frame.pixels) ASSERT_EQ(Alpha(p), 255) << tile;
    for (const char* cutOut : {"Stone", "Diamond", "DiamondStatic", "Fence/closed", "MagicMirror",
                               "Player/idle", "Spider/up", "Motyl/up", "Skull/up"}) {
        int clear = 0;
        // Only fully transparent pixels count here; half-transparent edge pixels do not help to
        // reach the limit.
        for (uint32_t p : FirstFrame(cutOut).pixels) clear += Alpha(p) == 0;
        EXPECT_GT(clear, 300) << cutOut;
    }
}

TEST(SpriteShapeTest, MonsterHeadingsAreDifferentPictures) {
    for (const char* monster : {"Spider", "Motyl", "Skull"}) {
        const std::string base = monster;
        const std::vector<std::string> names = {base + "/left", base + "/right", base + "/up",
                                                base + "/down"};
        // Starting j after i gives six pairs for the four headings. The comparison is exact, so
        // one differing pixel is enough.
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_NE(FirstFrame(names[i]).pixels, FirstFrame(names[j]).pixels)
                    << names[i] << " vs " << names[j];
    }
}

TEST(SpriteShapeTest, AnimationsMoveFromFrameToFrame) {
    for (const std::string& name : content::SpriteNames()) {
        const auto& frames = FindSprite(name)->frames;
        // Starting at 1 skips sprites of a single frame. The step from the last frame back to the
        // first is not compared.
        for (size_t f = 1; f < frames.size(); ++f)
            EXPECT_NE(frames[f].pixels, frames[f - 1].pixels) << name << " frame " << f;
    }
}

TEST(SpriteShapeTest, StoneTurnsVisiblyWhenRotated) {
    // The renderer turns the stone while it rolls; a half turn must change the picture, so its
    // surface marks cannot be symmetric.
    const engine::Image& stone = FirstFrame("Stone");
    engine::Image turned(stone.width, stone.height);
    // A half turn sends (x, y) to (width - 1 - x, height - 1 - y), so the top left pixel lands in
    // the opposite corner and the size stays the same.
    for (int y = 0; y < stone.height; ++y)
        for (int x = 0; x < stone.width; ++x)
            turned.At(stone.width - 1 - x, stone.height - 1 - y) = stone.At(x, y);
    EXPECT_GT(MaskDifference(stone, turned), 0.1f);
}

TEST(SpriteShapeTest, IconsAreLightOnTransparentForTinting) {
    for (const std::string& name : content::SpriteNames()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("UI/", 0) != 0) continue;
        int solid = 0, clear = 0;
        for (uint32_t p : FirstFrame(name).pixels) {
            // Alphas from 1 to 127 fall in neither count, so soft edges are neither held to the
            // brightness limit nor taken as background.
            if (Alpha(p) == 0) ++clear;
            if (Alpha(p) >= 128) {
                ++solid;
                EXPECT_GT(Luma(p), 0.7f) << name;
            }
        }
        EXPECT_GT(solid, 400) << name;
        EXPECT_GT(clear, 1000) << name;
    }
}

}  // namespace

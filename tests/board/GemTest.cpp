/*
 * Runs diamonds through small boards: falling, rolling off, landing on the player, being collected
 * and holding back the time-challenge gate. Each test loads a map, lets an exact number of physics
 * steps pass and then looks at cells, at the counters of the gameplay manager or at the global
 * score. The step constants carry the timing, so a change of a diamond's or the player's speed
 * shows up here as an object in the wrong cell.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Gem.h"
#include "board/Player.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Audio.h"
#include "settings/PlayerPrefsManager.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec3;

// Physics steps per cell: a falling diamond, the player, a rolling diamond.
constexpr int kFallSteps = 10;
constexpr int kPlayerSteps = 10;
constexpr int kRollSteps = 20;

class GemTest : public BoardFixture {};

TEST_F(GemTest, FallsTenStepsPerCell) {
    Load("map\n###\n#*#\n# #\n# #\n###\n");
    // The diamond starts in row 3: after 9 steps it has not reached row 2, after 10 it is exactly
    // there, after 20 in row 1.
    Step(kFallSteps - 1);
    EXPECT_EQ(At("Diamond", 1, 2), nullptr);
    Step(1);
    EXPECT_NE(At("Diamond", 1, 2), nullptr);
    Step(kFallSteps);
    EXPECT_NE(At("Diamond", 1, 1), nullptr);
}

TEST_F(GemTest, LandingOnThePlayerWithAnExtraLifeTakesItThenRestsOnTheHead) {
    Load("lives 1\nmap\n###\n#*#\n# #\n#P#\n###\n");
    // Ten steps bring the diamond from row 3 to row 2, right above the player, and the eleventh
    // lets it hit.
    Step(kFallSteps + 1);
    EXPECT_EQ(gm()->ExtraLives(), 0);
    EXPECT_FALSE(gm()->isGameOver);
    Step(3 * kFallSteps);
    EXPECT_NE(At("Diamond", 1, 2), nullptr) << "rests on the player's head";
    EXPECT_EQ(gm()->ExtraLives(), 0) << "resting costs nothing more";
    Press("up");
    Step(kPlayerSteps);
    EXPECT_EQ(player()->position(), Vec3(1, 2, 0));
    EXPECT_EQ(Count("Diamond"), 0);
    EXPECT_EQ(gm()->diamondsCollected, 1);
}

TEST_F(GemTest, LandingOnThePlayerInAPlayersLevelKills) {
    // The three lives are there to show that this mode ignores them: the first hit ends the game.
    Load("mode player\nlives 3\nmap\n###\n#*#\n# #\n#P#\n###\n");
    Step(kFallSteps + 1);
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_NE(At("Diamond", 1, 2), nullptr);
}

// A diamond at (2, 2) on a brick, with the cells beside it and below those chosen.
struct GemRollCase {
    const char* name;
    const char* board;
    // Negative when the diamond sets off to the right, positive to the left, zero when it stays.
    float firstStepRotation;
    Vec3 after;
};

class GemRollTest : public GemTest, public ::testing::WithParamInterface<GemRollCase> {};

TEST_P(GemRollTest, RollsOffAtHalfSpeedThenFallsAtFullSpeed) {
    const GemRollCase& c = GetParam();
    Load(c.board);
    // Held from the start, so the last check follows this same diamond to wherever it went.
    engine::Ref<engine::Object> gem = At("Diamond", 2, 2);
    ASSERT_TRUE(gem);
    Step(1);
    EXPECT_FLOAT_EQ(gem->rotation(), c.firstStepRotation);
    // 31 steps in all with the one above: 20 to roll one cell sideways, 10 to fall one cell, and 1
    // spare.
    Step(kRollSteps - 1 + kFallSteps + 1);
    EXPECT_EQ(gem->position(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GemRollTest,
    ::testing::Values(
        GemRollCase{"Right", "map\n#####\n##* #\n### #\n#####\n", -5, {3, 1, 0}},
        GemRollCase{"BothFreeGoesRight", "map\n#####\n# * #\n# # #\n#####\n", -5, {3, 1, 0}},
        GemRollCase{"Left", "map\n#####\n# *##\n# ###\n#####\n", 5, {1, 1, 0}},
        GemRollCase{"OnSoilStays", "map\n#####\n# * #\n# . #\n#####\n", 0, {2, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemTest, TimeChallengeDiamondIsWorthTheLevelNumber) {
    GameManager::Instance().SetLevelNo(3);
    Load("mode time\nmap\n#####\n#P**#\n#####\n");
    Press("right");
    // Two diamonds at level 3 are worth 2 x 3 = 6, in the total score as well as in this level's
    // points.
    Step(2 * kPlayerSteps);
    EXPECT_EQ(gm()->diamondsCollected, 2);
    EXPECT_EQ(GameManager::Instance().Score(), 6);
    EXPECT_EQ(gm()->PointsOnThisLevel(), 6);
}

TEST_F(GemTest, ClassicDiamondScoresNothing) {
    Load("map\n####\n#P*#\n####\n");
    Press("right");
    Step(kPlayerSteps);
    EXPECT_EQ(gm()->diamondsCollected, 1);
    EXPECT_EQ(GameManager::Instance().Score(), 0);
    EXPECT_EQ(gm()->PointsOnThisLevel(), 0);
}

class GemSoundTest : public GemTest, public ::testing::WithParamInterface<int> {};

// State 2 guards against treating every nonzero state as on: only 1 gives two sounds, one for each
// kind of diamond.
TEST_P(GemSoundTest, BothKindsPlayTheSoundOnlyWhenSoundIsExactlyOnAndAlwaysCount) {
    PlayerPrefsManager::SetSoundState(GetParam());
    engine::Audio::ClearHistory();
    Load("map\n#####\n#P*$#\n#####\n");
    Press("right");
    Step(2 * kPlayerSteps);
    EXPECT_EQ(gm()->diamondsCollected, 2);
    const auto& history = engine::Audio::History();
    EXPECT_EQ(std::count(history.begin(), history.end(), "Sound/CollectDiamond"),
              GetParam() == 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(SoundStates, GemSoundTest, ::testing::Values(0, 1, 2));

TEST_F(GemTest, StaticDiamondsNeverFall) {
    Load("map\n#####\n#* $#\n#   #\n#####\n");
    engine::Object* gem = At("Diamond", 1, 2);
    ASSERT_NE(gem, nullptr);
    // Set before the first step, so a diamond of the falling kind has no chance to start down into
    // the free cell below.
    gem->GetComponent<Gem>()->isStatic = true;
    Step(3 * kFallSteps);
    EXPECT_NE(At("Diamond", 1, 2), nullptr);
    EXPECT_NE(At("DiamondStatic", 3, 2), nullptr);
}

TEST_F(GemTest, TimeChallengeGateWaitsForFallingDiamondsButNotForStaticOnes) {
    Load("mode time\nmap\n######\n#P*$G#\n######\n");
    Step(1);
    EXPECT_FALSE(gm()->gateOpened);
    Press("right");
    // Ten steps take the player onto the falling diamond at x = 2 only; the static one at x = 3 is
    // still there when the gate opens.
    Step(kPlayerSteps);
    EXPECT_EQ(Count("DiamondStatic"), 1);
    EXPECT_TRUE(gm()->gateOpened);
}

TEST_F(GemTest, EditorModeFreezesDiamonds) {
    Load("mode editor\nmap\n###\n#*#\n# #\n###\n");
    Step(3 * kFallSteps);
    EXPECT_NE(At("Diamond", 1, 2), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include "board/Lava.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec3;

// Physics steps in the 1.5 s between a spreading pass and the lava it spawns.
constexpr int kSpreadSteps = 60;
constexpr int kPlayerSteps = 10;

class LavaTest : public BoardFixture {};

TEST_F(LavaTest, FloodsAClosedCavityAndStopsAtSoilAndWalls) {
    Load(R"(map
######
#L  .#
#   =#
######
)");
    Step(kSpreadSteps + 2);
    EXPECT_EQ(Count("Lava"), 3) << "the first ring";
    Step(6 * kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 6);
    EXPECT_EQ(Count("Grass"), 1);
    EXPECT_EQ(Count("Wall"), 1);
}

TEST_F(LavaTest, FreeCellBetweenTwoLavaCellsFills) {
    // Both find the cell free in the same frame; only the first schedules it.
    Load("map\n#####\n#L L#\n#####\n");
    Step(kSpreadSteps + 2);
    EXPECT_NE(At("Lava", 2, 1), nullptr);
    Step(4 * kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 3);
}

class LavaFloodsPlayerTest : public LavaTest, public ::testing::WithParamInterface<int> {};

TEST_P(LavaFloodsPlayerTest, PlayerStandingBesideLavaIsFloodedAndHit) {
    const int lives = GetParam();
    Load("lives " + std::to_string(lives) + "\nmap\n####\n#PL#\n####\n");
    Step(kSpreadSteps + 1);
    EXPECT_FALSE(gm()->isGameOver);
    Step(1);
    if (lives == 0) {
        EXPECT_TRUE(gm()->isGameOver);
        return;
    }
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_EQ(gm()->ExtraLives(), lives - 1);
    Step(1);
    EXPECT_EQ(At("Lava", 1, 1), nullptr) << "the lava that cost a life is gone";
    Step(2 * kSpreadSteps);
    EXPECT_TRUE(gm()->isGameOver) << "flooded again with no life left";
}

INSTANTIATE_TEST_SUITE_P(Lives, LavaFloodsPlayerTest, ::testing::Values(0, 1));

TEST_F(LavaTest, PlayerWalkingIntoLavaIsHitOnArrivingInTheCell) {
    Load("lives 0\nmap\n####\n#PL#\n####\n");
    Press("right");
    Step(kPlayerSteps - 3);
    EXPECT_FALSE(gm()->isGameOver);
    Step(3);
    EXPECT_TRUE(gm()->isGameOver);
}

TEST_F(LavaTest, DiamondRestingOnLavaTurnsTheLavaIntoADiamondAndStays) {
    Load("map\n###\n#*#\n#L#\n###\n");
    Step(2);
    EXPECT_EQ(Count("Lava"), 0);
    EXPECT_NE(At("Diamond", 1, 2), nullptr);
    EXPECT_NE(At("Diamond", 1, 1), nullptr);
}

TEST_F(LavaTest, StoneSinksIntoLavaAndTheLavaIsGone) {
    Load("map\n###\n#o#\n#L#\n###\n");
    Step(13);
    EXPECT_EQ(Count("Lava"), 0);
    EXPECT_NE(At("Stone", 1, 1), nullptr);
    Step(kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 0);
}

TEST_F(LavaTest, LavaSpawnedWhereSomethingArrivedMeanwhileRemovesItself) {
    Load("map\n####\n#L #\n####\n");
    Step(kSpreadSteps / 2);
    world().Instantiate(engine::Resources::Load("Prefabs/Grass"), {2, 1, 0});
    Step(kSpreadSteps / 2 + 2);
    EXPECT_EQ(Count("Lava"), 1);
    EXPECT_NE(At("Grass", 2, 1), nullptr);
}

TEST_F(LavaTest, ANeighbourFoundTakenAndFreedLaterIsFilled) {
    // The first pass finds the soil there; the next one, after it is gone, finds the cell free.
    Load("map\n####\n#L.#\n####\n");
    Step(kSpreadSteps / 2);
    ASSERT_EQ(Count("Lava"), 1);
    engine::Destroy(At("Grass", 2, 1));
    Step(kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 1) << "filled only a pass after it was freed";
    Step(kSpreadSteps);
    EXPECT_NE(At("Lava", 2, 1), nullptr);
}

TEST_F(LavaTest, PendingSpawnsDieWithTheirLava) {
    Load("map\n####\n#L #\n####\n");
    Step(kSpreadSteps / 2);
    engine::Destroy(At("Lava", 1, 1));
    Step(kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 0);
}

// Only a diamond resting on lava or falling into it turns the lava into a diamond: one beside it,
// or below it, leaves it alone, so a diamond next to a pool mints nothing.
struct NeighbourCase {
    const char* name;
    const char* board;
    int lava;
};

class LavaBesideDiamondTest : public LavaTest,
                              public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(LavaBesideDiamondTest, DiamondBesideOrBelowLavaLeavesItLava) {
    Load(GetParam().board);
    Step(4 * kSpreadSteps);
    EXPECT_EQ(Count("Diamond"), 1);
    EXPECT_EQ(Count("Lava"), GetParam().lava);
}

INSTANTIATE_TEST_SUITE_P(Cases, LavaBesideDiamondTest,
                         ::testing::Values(NeighbourCase{"Beside", "map\n####\n#*L#\n####\n", 1},
                                           NeighbourCase{"BesideAPool",
                                                         "map\n######\n#*LLL#\n######\n", 3},
                                           NeighbourCase{"Below", "map\n###\n#L#\n#*#\n###\n", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LavaTest, DiamondFallingIntoLavaTurnsItIntoADiamond) {
    Load("map\n###\n#*#\n# #\n#L#\n###\n");
    Step(12);
    EXPECT_EQ(Count("Lava"), 0);
    EXPECT_EQ(Count("Diamond"), 2);
}

TEST_F(LavaTest, NeverFloodsTheGateAndTheOpenGateFinishesWithoutGameOver) {
    Load("lives 0\ngoal 0\nmap\n#####\n#PGL#\n#####\n");
    Step(2 * kSpreadSteps + 2);
    EXPECT_EQ(Count("Lava"), 1) << "the gate's cell is taken";
    Press("right");
    Step(kPlayerSteps + 1);
    EXPECT_TRUE(gm()->enteredGate);
    EXPECT_FALSE(gm()->isGameOver);
}

// A board without a closed border: lava stops at the board's edge, and what falls or walks off
// the board is removed a few cells beyond it.
TEST_F(LavaTest, NeverSpreadsPastTheBoard) {
    Load("map\nL  \n");
    Step(10 * kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 3);
    Load("map\nL\n");
    Step(10 * kSpreadSteps);
    EXPECT_EQ(Count("Lava"), 1);
}

}  // namespace

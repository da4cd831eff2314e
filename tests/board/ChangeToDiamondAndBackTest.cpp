#include <gtest/gtest.h>

#include "board/ChangeToDiamondAndBack.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
struct RoundCase {
    float value;
    float rounded;
};

class RoundPosToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundPosToIntTest, RoundsHalvesToEven) {
    EXPECT_EQ(ChangeToDiamondAndBack::RoundPosToInt(GetParam().value), GetParam().rounded);
}

// The halves show the rule: 2.5 goes down to 2 but 3.5 up to 4. A negative zero from -0.4 would
// pass as well, since it compares equal to 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundPosToIntTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2},
                                           RoundCase{2.5f, 2}, RoundCase{3.5f, 4},
                                           RoundCase{-2.5f, -2}, RoundCase{2.96f, 3},
                                           RoundCase{-0.4f, 0}));

class ChangeToDiamondAndBackTest : public BoardFixture {
protected:
    // Steps the board, counting the sparkles that appear.
    int StepCountingSparkles(int frames) {
        // Only a rise from one step to the next adds to the total, and before also follows the
        // count down, so a sparkle that lasts many steps is counted once.
        int appeared = 0, before = Count("Sparkle");
        for (int i = 0; i < frames; ++i) {
            Step();
            const int now = Count("Sparkle");
            if (now > before) appeared += now - before;
            before = now;
        }
        return appeared;
    }
};

// Something dropped down a shaft through a magic wall with two free cells below it.
std::string Shaft(char dropped) {
    std::string board = R"(map
#####
##X##
## ##
##M##
## ##
## ##
#####
)";
    board[board.find('X')] = dropped;
    return board;
}

struct ConversionCase {
    const char* name;
    char dropped;
    const char* comesOut;
    const char* goesIn;
};

class MagicWallConversionTest : public ChangeToDiamondAndBackTest,
                                public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(MagicWallConversionTest, ComesOutBelowTheWallConvertedWithOneSparkle) {
    const ConversionCase& c = GetParam();
    Load(Shaft(c.dropped));
    EXPECT_EQ(StepCountingSparkles(200), 1);
    EXPECT_EQ(Count(c.goesIn), 0);
    ASSERT_EQ(Count(c.comesOut), 1);
    EXPECT_NE(At(c.comesOut, 2, 1), nullptr) << "it fell out of the wall onto the floor";
    EXPECT_NE(At("Magic Wall", 2, 3), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, MagicWallConversionTest,
    ::testing::Values(ConversionCase{"StoneBecomesDiamond", 'o', "Diamond", "Stone"},
                      ConversionCase{"DiamondBecomesStone", '*', "Stone", "Diamond"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeToDiamondAndBackTest, ReplacementThatCannotFallOutStaysConverted) {
    Load(R"(map
#####
##o##
## ##
##M##
#####
)");
    EXPECT_EQ(StepCountingSparkles(200), 1);
    EXPECT_EQ(Count("Stone"), 0);
    EXPECT_NE(At("Diamond", 2, 1), nullptr) << "the diamond rests at the wall's centre";
    // isChanged stays set while the wall still holds the replacement; the brick below keeps the
    // diamond from leaving.
    EXPECT_TRUE(At("Magic Wall", 2, 1)->GetComponent<ChangeToDiamondAndBack>()->isChanged);
}

TEST_F(ChangeToDiamondAndBackTest, EachStoneIsConvertedOnceThePreviousOneHasLeft) {
    Load(R"(map
#####
##o##
## ##
## ##
## ##
##o##
## ##
##M##
## ##
## ##
#####
)");
    // The stones start at y 5 and 9 above a wall at y 3. The first diamond lands at y 1 and the
    // second on top of it at y 2.
    EXPECT_EQ(StepCountingSparkles(300), 2);
    EXPECT_EQ(Count("Stone"), 0);
    EXPECT_NE(At("Diamond", 2, 1), nullptr);
    EXPECT_NE(At("Diamond", 2, 2), nullptr);
}

// A wall holding a converted element is occupied: a second stone or diamond dropped on it
// stands on it instead of sinking into the taken cell.
struct SecondDropCase {
    const char* name;
    char dropped;
    const char* droppedName;
};

class MagicWallOccupiedTest : public ChangeToDiamondAndBackTest,
                              public ::testing::WithParamInterface<SecondDropCase> {};

TEST_P(MagicWallOccupiedTest, WhatFallsOnAnOccupiedWallStandsOnIt) {
    std::string board = R"(map
#####
##X##
## ##
## ##
##o##
##M##
#####
)";
    board[board.find('X')] = GetParam().dropped;
    Load(board);
    // Two elements fall but only the first is converted, hence one sparkle.
    EXPECT_EQ(StepCountingSparkles(300), 1);
    EXPECT_NE(At("Diamond", 2, 1), nullptr) << "the converted stone, held in the wall";
    EXPECT_NE(At(GetParam().droppedName, 2, 2), nullptr) << "the second stands on the wall";
    EXPECT_EQ(Count("Stone") + Count("Diamond"), 2);
}

INSTANTIATE_TEST_SUITE_P(Drops, MagicWallOccupiedTest,
                         ::testing::Values(SecondDropCase{"Stone", 'o', "Stone"},
                                           SecondDropCase{"Diamond", '*', "Diamond"}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

// Two stones fall down a shaft onto the magic wall at (3, wallY); the diamond the first becomes
// is taken away while it is still leaving the wall, before it stops overlapping it. The wall
// must convert the second stone all the same.
class MagicWallFreedTest : public ChangeToDiamondAndBackTest {
protected:
    void StepUntilTheDiamondLeaves(float wallY) {
        ASSERT_TRUE(StepUntil(
            [&] {
                auto diamonds = Named("Diamond");
                return !diamonds.empty() && diamonds.front()->position().y < wallY;
            },
            100));
    }
    void ExpectTheSecondStoneConverted(float wallY) {
        EXPECT_EQ(StepCountingSparkles(300), 1) << "the second stone is converted too";
        EXPECT_EQ(Count("Stone"), 0);
        EXPECT_EQ(Count("Diamond"), 1);
        EXPECT_FALSE(At("Magic Wall", 3, wallY)->GetComponent<ChangeToDiamondAndBack>()->isChanged);
    }
};

TEST_F(MagicWallFreedTest, ByCollectingTheDiamondAsItLeaves) {
    Load(R"(map
#######
###o###
### ###
### ###
###o###
###M###
#   P #
#######
)");
    StepUntilTheDiamondLeaves(2);
    // The player walks under the wall and on to the left, collecting the diamond on the way.
    Press("left");
    Step(10);
    EXPECT_EQ(gm()->diamondsCollected, 1);
    ExpectTheSecondStoneConverted(2);
    EXPECT_NE(At("Diamond", 3, 1), nullptr) << "it fell out of the wall";
}

TEST_F(MagicWallFreedTest, ByBlowingTheDiamondUpAsItLeaves) {
    Load(R"(mode time
map
#######
###o###
### ###
### ###
###o###
###M###
#    P#
###=###
#######
)");
    StepUntilTheDiamondLeaves(3);
    // The bomb's blast around the wall below reaches the diamond but not the magic wall.
    gm()->isBombReady = true;
    Tap(3, 1);
    Step(5);
    ASSERT_EQ(Count("Diamond"), 0);
    ExpectTheSecondStoneConverted(3);
    EXPECT_NE(At("Diamond", 3, 1), nullptr) << "it fell out of the wall into the blasted cell";
}

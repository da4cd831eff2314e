/*
 * Checks how stones fall, rest, roll, get pushed and hit the player, on boards small enough to
 * count every step. A stone takes a decision when it is at rest in a cell and then moves for a
 * fixed number of steps, so many tests add one step after a move to let the next decision happen.
 * Tests that follow one stone through its moves hold a reference to it, while the others look for
 * a stone at the cell where it should have arrived.
 */
#include <gtest/gtest.h>

#include "board/Player.h"
#include "board/Stone.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec3;

// Physics steps per cell: falling, pushed by the player, rolling.
constexpr int kFallSteps = 12;
// A push moves the stone at the player's own pace of 0.1 a step, which keeps the two one cell
// apart.
constexpr int kPushSteps = 10;
// Half the pace of a push: 0.05 a step, with a turn of 5 degrees each time, so one roll turns the
// stone by 100 degrees.
constexpr int kRollSteps = 20;

class StoneTest : public BoardFixture {
protected:
    // Gives null when no stone is at that place. A stone on its way between cells is not found at
    // the cell it is heading for, which lets the tests pin down the exact step of arrival.
    Stone* StoneAt(float x, float y) const {
        engine::Object* o = At("Stone", x, y);
        return o ? o->GetComponent<Stone>() : nullptr;
    }
};

TEST_F(StoneTest, FallsTwelveStepsPerCellAndStandsOnTheFloor) {
    Load("map\n###\n#o#\n# #\n# #\n###\n");
    // Eleven of twelve steps leave the stone at about y 2.08, a twelfth of a cell short of y 2.
    Step(kFallSteps - 1);
    EXPECT_EQ(StoneAt(1, 2), nullptr);
    Step(1);
    ASSERT_NE(StoneAt(1, 2), nullptr);
    Step(kFallSteps);
    ASSERT_NE(StoneAt(1, 1), nullptr);
    Step(3 * kFallSteps);
    ASSERT_NE(StoneAt(1, 1), nullptr);
    EXPECT_TRUE(StoneAt(1, 1)->isStanding);
}

// A stone resting on a brick beside the row the player walks along: the player reaches it and
// pushes it, from either side; half a cell away the stone's side ray and its diagonal ray meet
// the player's edge together and must agree that the player is there.
TEST_F(StoneTest, AStoneOnABrickIsPushedByThePlayerWalkingUpNeverRolledOntoThem) {
    for (const char* side : {"right", "left"}) {
        SCOPED_TRACE(side);
        const bool right = std::string(side) == "right";
        Load(right ? "map\n##########\n#P    o  #\n##########\n"
                   : "map\n##########\n#  o    P#\n##########\n");
        Press(side);
        // On either board the player walks four cells in 40 steps and pushes the stone two cells
        // in 20 more. The remaining 20 steps show that the stone stays at the wall and does the
        // player no harm.
        Step(80);
        EXPECT_FALSE(gm()->isGameOver);
        EXPECT_NE(StoneAt(right ? 8 : 1, 1), nullptr) << "pushed to the far wall";
        Release(side);
    }
}

// Something placed straight above the player when the board starts.
struct AboveCase {
    const char* name;
    const char* board;
    bool gameOver;
    int livesLeft;
    // Also 0 for the diamond case, where the board has no stone to begin with.
    int stonesLeft;
};

class StoneAboveTest : public StoneTest, public ::testing::WithParamInterface<AboveCase> {};

TEST_P(StoneAboveTest, StoneThatNeverStoodHitsThePlayerAtItsFirstDecision) {
    const AboveCase& c = GetParam();
    // The stone starts directly on the player without having rested there first, and that is what
    // makes it a hit and not a load carried on the head.
    Load(c.board);
    Step(2);
    EXPECT_EQ(gm()->isGameOver, c.gameOver);
    EXPECT_EQ(gm()->ExtraLives(), c.livesLeft);
    EXPECT_EQ(Count("Stone"), c.stonesLeft);
    // The player object remains even when the hit ends the game.
    EXPECT_NE(player(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoneAboveTest,
    ::testing::Values(
        AboveCase{"ClassicNoLife", "lives 0\nmap\n###\n#o#\n#P#\n###\n", true, 0, 1},
        // The player survives with a life lost and the stone removes itself.
        AboveCase{"ClassicOneLife", "lives 1\nmap\n###\n#o#\n#P#\n###\n", false, 0, 0},
        AboveCase{"PlayersLevelIgnoresLives", "mode player\nlives 1\nmap\n###\n#o#\n#P#\n###\n",
                  true, 1, 1},
        // A diamond is created standing, so it rests on the player's head.
        AboveCase{"DiamondIsHarmless", "lives 1\nmap\n###\n#*#\n#P#\n###\n", false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoneTest, RestsOnThePlayerWhoDugUnderItAndHitsThemWhenItFallsAfterThem) {
    Load(R"(lives 0
map
#####
##o##
#P.##
## ##
#####
)");
    Press("right");
    // Ten steps take the player to (2, 2), where the soil was. Five more give the stone above time
    // to fall if it were going to.
    Step(kPushSteps + 5);
    Release("right");
    EXPECT_EQ(Count("Grass"), 0);
    EXPECT_EQ(player()->position(), Vec3(2, 2, 0));
    ASSERT_NE(StoneAt(2, 3), nullptr) << "resting on the player";
    EXPECT_FALSE(gm()->isGameOver);
    Press("down");
    // Ten steps for the player to leave the cell, twelve for the stone to fall into it, and one
    // for the stone to decide again and find the player right below.
    Step(kPushSteps + kFallSteps + 1);
    EXPECT_EQ(player()->position(), Vec3(2, 1, 0));
    ASSERT_NE(StoneAt(2, 2), nullptr);
    EXPECT_TRUE(gm()->isGameOver) << "it fell, so it hits the player right below";
}

TEST_F(StoneTest, FallsOnceTheSoilUnderItIsDugAway) {
    Load(R"(lives 0
map
#####
##o##
#P. #
## ##
#####
)");
    // Long enough to fall three cells, so a stone still at (2, 3) is held by the soil and is not
    // just slow to start.
    Step(3 * kFallSteps);
    ASSERT_NE(StoneAt(2, 3), nullptr) << "soil holds it";
    Press("right");
    // The player crosses the soil's cell and stops at (3, 2) after 20 steps, out of the shaft. The
    // stone then has 24 steps to drop two cells to (2, 1) behind them.
    Step(2 * kPushSteps + 2 * kFallSteps);
    EXPECT_EQ(player()->position(), Vec3(3, 2, 0));
    EXPECT_NE(StoneAt(2, 1), nullptr);
    EXPECT_FALSE(gm()->isGameOver);
}

// A stone at (2, 2) on the support below it, with the cells beside and below those chosen.
struct RollCase {
    const char* name;
    char left, right, belowLeft, support, belowRight;
    // After one step: 2.05 and -5 degrees for a roll to the right, 1.95 and 5 for one to the left,
    // 2 and 0 when the stone stays.
    float firstStepX, firstStepRotation;
    Vec3 after;  // where it ends once it has rolled and fallen
};

// Sets the five chosen cells around the stone inside a border of bricks. RightOffBrick, for
// example, gives the rows "##o #" and "### #", which leave only the right side and the cell below
// it free.
std::string RollBoard(const RollCase& c) {
    std::string board = "map\n#####\n#";
    board += c.left;
    board += 'o';
    board += c.right;
    board += "#\n#";
    board += c.belowLeft;
    board += c.support;
    board += c.belowRight;
    board += "#\n#####\n";
    return board;
}

class StoneRollTest : public StoneTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(StoneRollTest, RollsOffRoundThingsAndWallsAtHalfSpeedTurningFiveDegreesAStep) {
    const RollCase& c = GetParam();
    Load(RollBoard(c));
    // Found by its cell once, before it moves. The reference then follows the same stone wherever
    // it rolls.
    engine::Ref<engine::Object> stone = At("Stone", 2, 2);
    ASSERT_TRUE(stone);
    Step(1);
    EXPECT_NEAR(stone->position().x, c.firstStepX, 1e-5f);
    EXPECT_FLOAT_EQ(stone->rotation(), c.firstStepRotation);
    Step(kRollSteps - 1);
    // A rotation of 0 marks the cases where the stone must not roll, so they skip the check of the
    // halfway cell and are compared with their end position only.
    if (c.firstStepRotation != 0) {
        EXPECT_EQ(stone->position(), Vec3(c.firstStepX > 2 ? 3.f : 1.f, 2, 0)) << "one roll";
        EXPECT_FLOAT_EQ(stone->rotation(), kRollSteps * c.firstStepRotation);
    }
    // Twelve steps for the fall from y 2 to y 1, and one more to show that the stone then rests
    // and does not roll on.
    Step(kFallSteps + 1);
    EXPECT_EQ(stone->position(), c.after);
    EXPECT_FLOAT_EQ(stone->rotation(), kRollSteps * c.firstStepRotation) << "no turning in a fall";
}

// A roll needs both the cell beside the stone and the one below that to be free, on top of a round
// support. With both sides free it goes right. Soil and a mirror hold the stone even when all four
// cells around are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoneRollTest,
    ::testing::Values(RollCase{"RightOffBrick", '#', ' ', '#', '#', ' ', 2.05f, -5, {3, 1, 0}},
                      RollCase{"BothFreeGoesRight", ' ', ' ', ' ', '#', ' ', 2.05f, -5, {3, 1, 0}},
                      RollCase{"LeftOffBrick", ' ', '#', ' ', '#', '#', 1.95f, 5, {1, 1, 0}},
                      RollCase{"OffWall", '#', ' ', '#', '=', ' ', 2.05f, -5, {3, 1, 0}},
                      RollCase{"OffStaticDiamond", '#', ' ', '#', '$', ' ', 2.05f, -5, {3, 1, 0}},
                      RollCase{"NoRoomBelowBeside", '#', ' ', '#', '#', '#', 2, 0, {2, 2, 0}},
                      RollCase{"SoilIsNotRound", ' ', ' ', ' ', '.', ' ', 2, 0, {2, 2, 0}},
                      RollCase{"MirrorIsNotRound", ' ', ' ', ' ', 'T', ' ', 2, 0, {2, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class StoneOnStoneTest : public StoneTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoneOnStoneTest, FallsOnAStoneRollsRightAndHitsThePlayerBelowRight) {
    const int lives = GetParam();
    Load("lives " + std::to_string(lives) + R"(
map
#####
##o##
##  #
##oP#
#####
)");
    engine::Ref<engine::Object> falling = At("Stone", 2, 3);
    // Twelve steps drop the stone from (2, 3) onto the lower stone, and twenty roll it to (3, 2),
    // right above the player. The hit comes only with the decision in the step after.
    Step(kFallSteps + kRollSteps);
    ASSERT_TRUE(falling);
    EXPECT_EQ(falling->position(), Vec3(3, 2, 0)) << "rolled over the player's cell";
    EXPECT_FLOAT_EQ(falling->rotation(), -5 * kRollSteps);
    EXPECT_FALSE(gm()->isGameOver);
    Step(1);
    EXPECT_NE(StoneAt(2, 1), nullptr) << "the lower stone stays: the player blocks its roll";
    if (lives == 0) {
        EXPECT_TRUE(gm()->isGameOver);
        EXPECT_TRUE(falling);
    } else {
        EXPECT_FALSE(gm()->isGameOver);
        EXPECT_EQ(gm()->ExtraLives(), lives - 1);
        // The reference turns false once its object is destroyed, so this tells that it was the
        // falling stone that went.
        EXPECT_FALSE(falling) << "a stone that cost a life removes itself";
    }
}

INSTANTIATE_TEST_SUITE_P(Lives, StoneOnStoneTest, ::testing::Values(0, 1));

TEST_F(StoneTest, TwoStonesRollingIntoOneCellBothVanishOnArrival) {
    Load("map\n#####\n#o o#\n## ##\n#####\n");
    // Both stones may roll because the cell between them and the one below it are empty. They
    // travel at the same pace and share the cell (2, 2) after 20 steps. Neither gives way until
    // the next decision.
    Step(kRollSteps);
    EXPECT_EQ(Count("Stone"), 2);
    Step(1);
    EXPECT_EQ(Count("Stone"), 0);
}

TEST_F(StoneTest, StonePlacedOnAnotherElementRemovesItselfAtItsFirstDecision) {
    Load("map\n####\n#P.#\n####\n");
    // The soil already fills (2, 1), so the new stone shares its cell from the start. Only the
    // stone may go.
    world().Instantiate(engine::Resources::Load("Prefabs/Stone"), {2, 1, 0});
    Step(1);
    EXPECT_EQ(Count("Stone"), 0);
    EXPECT_EQ(Count("Grass"), 1);
}

TEST_F(StoneTest, PushedStoneKeepsOneCellAheadOfThePlayer) {
    Load("map\n######\n#Po  #\n######\n");
    // The stone takes its first decision and comes to rest before the button is pressed.
    Step(1);
    Press("right");
    for (int i = 0; i < kPushSteps; ++i) {
        Step(1);
        ASSERT_TRUE(Count("Stone") == 1);
        // Checked after each step and not only at the end, so a stone that lags behind or runs
        // ahead by a single step is noticed.
        EXPECT_NEAR(Named("Stone")[0]->position().x - player()->position().x, 1, 1e-5f);
    }
    EXPECT_NE(StoneAt(3, 1), nullptr);
    EXPECT_EQ(player()->position(), Vec3(2, 1, 0));
    Step(kPushSteps);
    EXPECT_NE(StoneAt(4, 1), nullptr);
    Step(kPushSteps);
    EXPECT_NE(StoneAt(4, 1), nullptr) << "the brick beyond stops the push";
    EXPECT_EQ(player()->position(), Vec3(3, 1, 0));
}

// A board with the stone at (2, 1) and something just beyond it, on the side away from the player.
struct PushCase {
    const char* name;
    const char* board;
    const char* direction;
};

class StonePushRefusedTest : public StoneTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(StonePushRefusedTest, StoneAndPlayerStayPut) {
    const PushCase& c = GetParam();
    Load(c.board);
    const Vec3 start = player()->position();
    Step(1);
    Press(c.direction);
    // Time for three pushes, so a push that is granted late would also show up.
    Step(3 * kPushSteps);
    EXPECT_EQ(player()->position(), start);
    EXPECT_NE(StoneAt(2, 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StonePushRefusedTest,
    ::testing::Values(PushCase{"SoilBeyond", "map\n#####\n#Po.#\n#####\n", "right"},
                      PushCase{"StoneBeyond", "map\n#####\n#Poo#\n#####\n", "right"},
                      PushCase{"BrickBeyond", "map\n####\n#Po#\n####\n", "right"},
                      PushCase{"DiamondBeyondLeft", "map\n#####\n#*oP#\n#####\n", "left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoneTest, StonePushedOntoLavaSinksStraightDownInsteadOfGoingOnDiagonally) {
    Load("map\n######\n#Po  #\n###L##\n######\n");
    Step(1);
    Press("right");
    // The player's next step grants a second push just as the stone starts to sink.
    Step(2 * kPushSteps);
    EXPECT_NE(StoneAt(3, 1), nullptr);
    EXPECT_EQ(Count("Lava"), 0);
    EXPECT_EQ(player()->position(), Vec3(3, 2, 0));
}

TEST_F(StoneTest, GrantedPushIsNotUndoneByARollTheOtherWay) {
    Load("map\n######\n#.o  #\n# ####\n######\n");
    Step(1);
    Stone* stone = StoneAt(2, 2);
    ASSERT_NE(stone, nullptr);
    // The soil on its left goes after the stone's last look, so it could now roll left too.
    engine::Destroy(At("Grass", 1, 2));
    Step(1);
    // The board has no player, so the push is asked for directly. The true result is a promise
    // that the stone goes right, which its own next decision must not replace with a roll into the
    // free cells on the left.
    ASSERT_TRUE(stone->CheckEmptyAndMoveRight());
    Step(kPushSteps);
    EXPECT_EQ(stone->position(), Vec3(3, 2, 0));
}

TEST_F(StoneTest, StoneFallingPastThePlayerIsNotPushed) {
    Load("map\n#####\n##o##\n#P ##\n## ##\n#####\n");
    // The player's probe sees the stone from here on.
    Step(4);
    Press("right");
    // With the 4 steps before, this makes 12, so the stone passes from about y 2.67 to y 2, level
    // with the player, while right is held throughout.
    Step(8);
    EXPECT_EQ(player()->position(), Vec3(1, 2, 0));
    ASSERT_EQ(Count("Stone"), 1);
    EXPECT_EQ(Named("Stone")[0]->position().x, 2) << "still straight down the shaft";
}

TEST_F(StoneTest, EditorModeFreezesStonesWithNothingBelow) {
    Load("mode editor\nmap\n###\n#o#\n# #\n###\n");
    // In another mode this would be time to fall five cells, though only one is free.
    Step(5 * kFallSteps);
    EXPECT_NE(StoneAt(1, 2), nullptr);
}

TEST_F(StoneTest, StonesGoOnFallingAfterTheGameIsOver) {
    Load("map\n####\n#Po#\n## #\n## #\n####\n");
    // The stone is already falling when the game ends, and the 24 steps after that cover both
    // cells down to (2, 1).
    Step(1);
    gm()->GameOver();
    Step(2 * kFallSteps);
    EXPECT_NE(StoneAt(2, 1), nullptr);
}

}  // namespace

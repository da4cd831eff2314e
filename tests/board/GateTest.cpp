#include <gtest/gtest.h>

#include <cmath>

#include "board/Gate.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "settings/PlayerPrefsManager.h"
#include "support/BoardFixture.h"

namespace {

class GateTest : public BoardFixture {};

TEST_F(GateTest, GoalZeroOpensOnTheFirstFrameAndStandingOnItFinishes) {
    Load("goal 0\nmap\n###\n#P#\n###\n");
    // No gate on this board: the target needs one to open anything.
    Step(1);
    EXPECT_FALSE(gm()->gateOpened);
    Load("goal 0\nmap\n####\n#PG#\n####\n");
    Step(1);
    EXPECT_TRUE(gm()->gateOpened);
    Press("right");
    Step(10);
    EXPECT_TRUE(gm()->enteredGate);
    EXPECT_FALSE(gm()->playerCanControl);
    EXPECT_EQ(player()->anim->TriggerCount("enterGate"), 1);
}

TEST_F(GateTest, ClosedGateIsWalkedOverWithoutEffectAndPassingTheOpenOneCounts) {
    Load("goal 1\nmap\n#######\n#P G  #\n#######\n");
    Press("right");
    Step(30);
    EXPECT_FALSE(gm()->enteredGate) << "closed: passing over does nothing";
    Release("right");
    Press("left");
    gm()->diamondsCollected = 1;  // counted once the play runs
    Step(30);
    EXPECT_TRUE(gm()->gateOpened);
    EXPECT_TRUE(gm()->enteredGate) << "the open gate is entered in passing";
    auto* gate = engine::FindObjectOfType<Gate>();
    EXPECT_TRUE(gate->isEnteredGate);
}

TEST_F(GateTest, OpensOnceAndNeverCloses) {
    Load("goal 2\nmap\n#####\n#P G#\n#####\n");
    Step(1);
    EXPECT_FALSE(gm()->gateOpened);
    gm()->diamondsCollected = 2;
    Step(1);
    EXPECT_TRUE(gm()->gateOpened);
    gm()->diamondsCollected = 0;
    Step(1);
    EXPECT_TRUE(engine::FindObjectOfType<Gate>()->canEnterGate);
    EXPECT_EQ(engine::FindObjectOfType<Gate>()->anim->CurrentState(), "Gate");
}

// A slow frame runs several physics steps; the player who is on the gate at one of them, and
// past it by the frame's end, still finishes.
TEST_F(GateTest, PlayerOnTheGateAtAnyStepOfAFrameFinishes) {
    Load("goal 0\nmap\n########\n#P G   #\n########\n");
    Step(1);
    ASSERT_TRUE(gm()->gateOpened);
    Press("right");
    Step(2);
    for (int frame = 0; frame < 8 && !gm()->enteredGate; ++frame)
        world().Frame(engine::kMaxStepsPerFrame * engine::kFixedStep);
    EXPECT_TRUE(gm()->enteredGate);
}

// A butterfly runs along the corridor towards the gate from the other side and reaches the
// player on the gate's cell: in the very step the player arrives there, or one step later. The
// gate is created after the player (to their right) or before them (to their left).
struct DeathOnTheGateCase {
    const char* name;
    const char* board;
    const char* direction;
    int pressAt;
    bool killedInTheStepOfEntering;
};

class DeathOnTheGateTest : public GateTest,
                           public ::testing::WithParamInterface<DeathOnTheGateCase> {};

TEST_P(DeathOnTheGateTest, DecidesOneOutcomePerStep) {
    const DeathOnTheGateCase& c = GetParam();
    Load(c.board);
    long enteredAt = -1;
    long step = 0;
    for (; step < 80 && !gm()->isGameOver; ++step) {
        if (step == c.pressAt) Press(c.direction);
        Step(1);
        if (enteredAt < 0 && gm()->enteredGate) enteredAt = step;
    }
    ASSERT_TRUE(gm()->isGameOver);
    ASSERT_NE(player(), nullptr);
    EXPECT_LE(std::abs(player()->position().x - 3), 0.1f + 1e-4f) << "killed on the gate's cell";
    const unsigned long long play = gm()->object()->id();
    Step(70);
    EXPECT_EQ(gm()->object()->id(), play) << "the play was not left for the next level";
    EXPECT_EQ(Count("GameOverPanel"), 1);
    if (c.killedInTheStepOfEntering) {
        EXPECT_EQ(enteredAt, -1);
        EXPECT_FALSE(gm()->enteredGate);
        EXPECT_EQ(player()->anim->TriggerCount("enterGate"), 0);
        EXPECT_EQ(Count("LevelClassicCompleted"), 0);
        EXPECT_EQ(PlayerPrefsManager::GetBestClassicTime(1), 0) << "nothing stored as completed";
    } else {
        EXPECT_EQ(enteredAt, step - 2) << "entered the step before the death";
        EXPECT_TRUE(gm()->enteredGate) << "a death while entering still ends in game over";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathOnTheGateTest,
    ::testing::Values(
        DeathOnTheGateCase{"GateAfterThePlayer", "goal 0\nmap\n#######\n#P G S#\n#######\n",
                           "right", 15, true},
        DeathOnTheGateCase{"GateBeforeThePlayer", "goal 0\nmap\n#######\n#S G P#\n#######\n",
                           "left", 14, true},
        DeathOnTheGateCase{"TimeChallenge", "mode time\ngoal 0\nmap\n#######\n#P G S#\n#######\n",
                           "right", 15, true},
        DeathOnTheGateCase{"KilledAStepLater", "goal 0\nmap\n#######\n#P G S#\n#######\n", "right",
                           13, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include "board/Gate.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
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

}  // namespace

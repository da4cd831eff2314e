/*
 * Walks the player over small text boards and checks movement, digging, blocking, button priority,
 * animation and the ray probe. A test loads a board, holds or releases direction buttons, advances
 * physics steps and reads the position. The bottom row of a board is y 0 and its first column x 0,
 * so positions can be read off the text.
 */
#include <gtest/gtest.h>

#include "board/Player.h"
#include "board/ShootRaysAndDetectCollistions.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

using engine::Vec3;

namespace {

class PlayerTest : public BoardFixture {
protected:
    Vec3 At() const { return player()->position(); }
};

// One cell takes 10 steps at the player's speed.
constexpr int kCell = 10;

TEST_F(PlayerTest, WalksCellToCellAndStopsOnRelease) {
    Load("map\n#####\n#P  #\n#####\n");
    Press("right");
    Step(5);
    EXPECT_NEAR(At().x, 1.5f, 1e-4f);
    Release("right");
    Step(5);
    EXPECT_EQ(At(), Vec3(2, 1, 0)) << "finishes the cell it is moving into";
    Step(kCell);
    EXPECT_EQ(At(), Vec3(2, 1, 0));
}

TEST_F(PlayerTest, DigsSoilOnceHalfwayIntoTheCell) {
    Load("map\n####\n#P.#\n####\n");
    Press("right");
    // Four steps of 0.1 bring the player to x 1.4, still 0.6 away from the soil at x 2, so nothing
    // is dug yet.
    Step(4);
    EXPECT_EQ(Count("Grass"), 1);
    Step(1);  // centre now 0.5 from the soil's
    EXPECT_EQ(Count("Grass"), 0);
    Step(kCell);
    EXPECT_EQ(At(), Vec3(2, 1, 0));
}

TEST_F(PlayerTest, BlockedByBricksWallsAndStonesUpAndDown) {
    struct Case {
        const char* board;
        const char* direction;
    };
    const Case cases[] = {
        {"map\n###\n#P#\n###\n", "right"},     {"map\n###\n#P=\n###\n", "right"},
        {"map\n###\n=P#\n###\n", "left"},      {"map\n#o#\n#P#\n###\n", "up"},
        {"map\n#.#\n#P#\n#o#\n###\n", "down"}, {"map\n###\n#P#\n#=#\n", "down"},
        {"map\n###\n#PM\n###\n", "right"},
    };
    for (const auto& c : cases) {
        Load(c.board);
        // Read after each load because the start depends on the board: y is 2 where a stone lies
        // below the player and 1 on the others.
        const Vec3 start = At();
        Press(c.direction);
        Step(3 * kCell);
        EXPECT_EQ(At(), start) << c.board << " " << c.direction;
    }
}

TEST_F(PlayerTest, HorizontalBeatsVerticalAndLeftBeatsRight) {
    struct Case {
        std::vector<const char*> held;
        Vec3 after;
    };
    // From the start at (2, 2), right held with up gives (3, 2), so the vertical button is ignored
    // even when it is pressed last. With up and then down the player goes down to (2, 1).
    const Case cases[] = {
        {{"right", "up"}, {3, 2, 0}},
        {{"up", "left"}, {1, 2, 0}},
        {{"up", "down"}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        Load("map\n#####\n#   #\n# P #\n#   #\n#####\n");
        for (auto* d : c.held) Press(d);
        Step(kCell);
        EXPECT_EQ(At(), c.after) << c.held[0] << "+" << c.held[1];
    }
}

TEST_F(PlayerTest, ReleasingAButtonKeepsTheOppositeOnePressedAfterIt) {
    Load("map\n###\n# #\n#P#\n# #\n# #\n###\n");
    Press("up");
    Press("down");
    // Letting go of up must not clear the speed that down has set since, or the player would stay
    // at (1, 3).
    Release("up");
    Step(kCell);
    EXPECT_EQ(At(), Vec3(1, 2, 0));
    Press("left");
    Press("right");
    Release("left");
    EXPECT_EQ(player()->horizontalSpeedButton, 1);
    Release("right");
    EXPECT_EQ(player()->horizontalSpeedButton, 0);
}

TEST_F(PlayerTest, WalksIntoDiamondsMirrorsAndTheGate) {
    // The board has one diamond against a goal of 9, so the gate at x 4 stays closed while the
    // player walks through x 2 and 3 to reach it.
    Load("goal 9\nmap\n######\n#P*TG#\n######\n");
    Press("right");
    Step(2 * kCell);
    EXPECT_EQ(At(), Vec3(3, 1, 0)) << "the mirror does not block (a lone mirror does not teleport)";
    Step(kCell);
    EXPECT_EQ(At(), Vec3(4, 1, 0)) << "the closed gate does not block";
}

TEST_F(PlayerTest, NoMovementAfterGameOver) {
    Load("map\n#####\n#P  #\n#####\n");
    Step(1);
    gm()->GameOver();
    Press("right");
    Step(2 * kCell);
    EXPECT_EQ(At(), Vec3(1, 1, 0));
}

TEST_F(PlayerTest, SteeringFlagFollowsTheButtons) {
    Load("map\n#####\n#P  #\n#####\n");
    Press("right");
    // The press itself raises the flag, before any physics step has run. After the release it is
    // read once a step has passed.
    EXPECT_TRUE(gm()->isPlayerSteering);
    Step(1);
    EXPECT_TRUE(gm()->isPlayerSteering);
    Release("right");
    Step(1);
    EXPECT_FALSE(gm()->isPlayerSteering);
}

TEST_F(PlayerTest, AnimatorBoolsFollowTheHeldButtonsEvenWhenBlocked) {
    Load("map\n###\n#P#\n###\n");
    Press("left");
    // Bricks on both sides keep the player in place, so the animation has to come from the held
    // button and not from motion.
    Step(1);
    EXPECT_TRUE(player()->anim->GetBool("isGoingLeft"));
    EXPECT_FALSE(player()->anim->GetBool("isGoingRight"));
    EXPECT_EQ(player()->anim->CurrentState(), "left");
}

TEST_F(PlayerTest, ProbeCastsFiveRaysAndKeepsItsLastHit) {
    Load("map\n####\n#P.#\n#  #\n####\n");
    auto* probe = player()->gameObject().GetComponent<ShootRaysAndDetectCollistions>();
    ASSERT_TRUE(probe->Calculate(Vec3::Right()));
    EXPECT_EQ(probe->colliderTag, "Grass");
    EXPECT_EQ(probe->colliderName, "Grass");
    // The cell below is empty, so this cast misses. The return value alone tells a hit from a
    // miss, since the tag and name still hold the soil found on the right.
    EXPECT_FALSE(probe->Calculate(Vec3::Down()));
    EXPECT_EQ(probe->colliderTag, "Grass") << "a miss keeps the previous result";
    EXPECT_FALSE(probe->Calculate(Vec3(0.7f, 0.7f, 0))) << "only the four unit directions probe";
}

}  // namespace

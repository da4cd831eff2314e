/*
 * Taps a wall with and without an armed bomb and checks what the blast removes.
 */
#include <gtest/gtest.h>

#include "board/Wall.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {

// Physics steps in a tenth of a second.
constexpr int kTenth = 4;

class WallTest : public BoardFixture {};

TEST_F(WallTest, TappingAWallFiresTheArmedBombAroundIt) {
    Load("mode time\nmap\n######\n#P .=#\n#  ==#\n######\n");
    Step(1);
    const int bricks = Count("Brick");
    gm()->isBombReady = true;
    // The blast covers the 3 by 3 cells around (4, 2): three walls, one soil and five bricks of
    // the border, hence nine explosions. The bomb is used up at the tap, the explosions appear
    // within a tenth of a second, and the cells are cleared by the step after.
    Tap(4, 2);
    EXPECT_FALSE(gm()->isBombReady);
    Step(kTenth);
    EXPECT_EQ(Count("Explosion"), 9);
    Step(1);
    EXPECT_EQ(Count("Wall"), 0);
    EXPECT_EQ(Count("Grass"), 0);
    EXPECT_EQ(Count("Brick"), bricks) << "bricks are spared";
}

TEST_F(WallTest, TappingAWallWithoutTheBombDoesNothing) {
    Load("mode time\nmap\n#####\n#P =#\n#####\n");
    Step(1);
    Tap(3, 1);
    Step(2 * kTenth);
    EXPECT_EQ(Count("Explosion"), 0);
    EXPECT_EQ(Count("Wall"), 1);
}

}  // namespace

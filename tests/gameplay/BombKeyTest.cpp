/*
 * Plays small boards and presses the bomb key to check that the first press arms the bomb and the
 * second fires it at a stone or, with none left, disarms it. Each board test loads a map, steps
 * once and then sends presses through PressBomb. The last test asks BombButtonManager for the
 * nearest stone directly, in a bare world without the board fixture.
 */
#include <gtest/gtest.h>

#include "board/Stone.h"
#include "gameplay/BombButtonManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Input.h"
#include "support/BoardFixture.h"

using engine::Input;
using engine::Key;

namespace {

class BombKeyTest : public BoardFixture {
protected:
    // The key is held for one step and released for one, so the next call counts as a new press
    // rather than a held key.
    void PressBomb() {
        Input::SetKey(Key::Bomb, true);
        Step(1);
        Input::SetKey(Key::Bomb, false);
        Step(1);
    }
};

// Three stones two cells from the digger: two on its row, one above it.
const char* kThreeStones =
    "mode time\n"
    "map\n"
    "#######\n"
    "#  o  #\n"
    "#  .  #\n"
    "#o P o#\n"
    "#######\n";

// A tenth of a second: the bomb's blast comes this long after it is fired.
constexpr int kTenth = 4;

TEST_F(BombKeyTest, TheKeyArmsAndThenFiresAtTheLowestThenLeftmostOfTheNearestStones) {
    Load(kThreeStones);
    Step(1);
    // Taken before the bomb is used: the reference turns false once its object is destroyed, which
    // the check after firing relies on.
    engine::Ref<engine::Object> button = gm()->bombButtonInst;
    ASSERT_TRUE(button);
    PressBomb();
    EXPECT_TRUE(gm()->isBombReady) << "armed as by its button";
    EXPECT_EQ(Count("Stone"), 3);
    PressBomb();
    EXPECT_FALSE(gm()->isBombReady);
    EXPECT_FALSE(button) << "the bomb is used up";
    Step(kTenth);
    EXPECT_EQ(At("Stone", 1, 1), nullptr) << "the blast took the lowest, leftmost stone";
    EXPECT_NE(At("Stone", 5, 1), nullptr);
    EXPECT_NE(At("Stone", 3, 3), nullptr);
    EXPECT_NE(player(), nullptr) << "the digger stood outside the block";
    PressBomb();
    EXPECT_FALSE(gm()->isBombReady) << "one bomb a level";
}

TEST_F(BombKeyTest, WithNoStoneLeftTheSecondPressDisarms) {
    Load("mode time\nmap\n#####\n#P  #\n#####\n");
    Step(1);
    PressBomb();
    ASSERT_TRUE(gm()->isBombReady);
    PressBomb();
    EXPECT_FALSE(gm()->isBombReady);
    EXPECT_TRUE(gm()->bombButtonInst) << "the bomb is kept for later";
}

TEST_F(BombKeyTest, APauseTakesTheKey) {
    Load(kThreeStones);
    Step(1);
    engine::Time::SetTimeScale(0);
    PressBomb();
    EXPECT_FALSE(gm()->isBombReady);
    engine::Time::SetTimeScale(1);
}

TEST(NearestStone, TiesGoToTheLowestThenTheLeftmost) {
    engine::World world;
    for (engine::Vec3 at : {engine::Vec3{5, 1, 0}, {3, 3, 0}, {1, 1, 0}, {9, 9, 0}})
        world.CreateObject("Stone", at)->AddComponent<Stone>()->SetEnabled(false);
    Stone* nearest = BombButtonManager::NearestStone({3, 1, 0});
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->position(), (engine::Vec3{1, 1, 0}));
    // The digger a little off its cell, by the drift of stepping, still finds the same tie.
    nearest = BombButtonManager::NearestStone({3.000001f, 1.000001f, 0});
    // Measured exactly, the stone at x 5 is now nearer (1.999999 against 2.000001), so distances
    // this close must count as equal.
    EXPECT_EQ(nearest->position(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(BombButtonManager::NearestStone({8, 8, 0})->position(), (engine::Vec3{9, 9, 0}));
}

}  // namespace

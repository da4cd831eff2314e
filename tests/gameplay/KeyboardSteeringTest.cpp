/*
 * Presses and releases keys through the input layer and checks that they steer the player and work
 * the pause as the on-screen buttons do. A key change takes effect in the step after it, so the
 * helper always sets a key and then steps once.
 */
#include <gtest/gtest.h>

#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/KeyboardSteering.h"
#include "platform/core/Input.h"
#include "support/BoardFixture.h"

using engine::Input;
using engine::Key;

namespace {

class KeyboardSteeringTest : public BoardFixture {
protected:
    // The method hides the type of the same name inside the class, hence engine::Key for the
    // parameter. Key::Left still works in the tests, because a name before :: is looked up among
    // types and namespaces only.
    void Key(engine::Key k, bool held) {
        Input::SetKey(k, held);
        Step(1);
    }
};

TEST_F(KeyboardSteeringTest, KeysWorkTheMoveOperationsLikeTheButtons) {
    Load("map\n#####\n#   #\n# P #\n#   #\n#####\n");
    Key(Key::Left, true);
    EXPECT_EQ(player()->horizontalSpeedButton, -1);
    EXPECT_TRUE(gm()->isPlayerSteering);
    // Left is still held here, so the later key decides the direction.
    Key(Key::Right, true);
    EXPECT_EQ(player()->horizontalSpeedButton, 1);
    // Releasing left after right was pressed keeps right, as with the buttons.
    Key(Key::Left, false);
    EXPECT_EQ(player()->horizontalSpeedButton, 1);
    Key(Key::Right, false);
    EXPECT_EQ(player()->horizontalSpeedButton, 0);
    Key(Key::Up, true);
    EXPECT_EQ(player()->verticalSpeedButton, 1);
    Key(Key::Up, false);
    Key(Key::Down, true);
    EXPECT_EQ(player()->verticalSpeedButton, -1);
    Key(Key::Down, false);
    EXPECT_EQ(player()->verticalSpeedButton, 0);
}

TEST_F(KeyboardSteeringTest, PauseKeyPausesAndResumes) {
    Load("map\n#####\n# P #\n#####\n");
    Key(Key::Pause, true);
    Key(Key::Pause, false);
    // 20 steps are 0.5 s, enough to pass the 0.4 s delay.
    Step(20);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen 0.4 s after the pause";
    Key(Key::Pause, true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

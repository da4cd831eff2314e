/*
 * Feeds key states into the input layer and checks how they become the player's button speeds, and
 * how the pause key freezes and resumes the play. Key changes take effect when a frame is stepped,
 * so the order of changes and steps is what these cases are about. The later ones carry held,
 * released and tapped keys across a pause and check which of them still count after the resume.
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
    // Inside the class this method hides the enum of the same name, which is why the parameter is
    // written with its namespace. Calls can still say Key::Left, because a name before the two
    // colons is looked up among types and namespaces only.
    void Key(engine::Key k, bool held) {
        Input::SetKey(k, held);
        Step(1);
    }
};

TEST_F(KeyboardSteeringTest, KeysWorkTheMoveOperationsLikeTheButtons) {
    // The cells around the digger are free on every side, so no wall stands in the way of any of
    // the four directions.
    Load("map\n#####\n#   #\n# P #\n#   #\n#####\n");
    Key(Key::Left, true);
    EXPECT_EQ(player()->horizontalSpeedButton, -1);
    EXPECT_TRUE(gm()->isPlayerSteering);
    // Left is still held here; the later press wins and turns -1 into 1.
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
    // With the two frames of the key press this makes 22 frames or 0.55 s, past the 0.4 s delay of
    // the freeze.
    Step(20);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen 0.4 s after the pause";
    // The key has to be handled at time scale 0 as well, otherwise a frozen play could not be
    // resumed with it.
    Key(Key::Pause, true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The digger starts at x 1 with free cells up to x 7, so any unwanted step to the right shows in
// its position.
const char* kCorridor = "map\n#########\n#P      #\n#########\n";

TEST_F(KeyboardSteeringTest, AKeyPressedAndLetGoWithinOneFrameEndsReleased) {
    Load(kCorridor);
    // Both changes arrive before the same frame. The steering must end with the release; a press
    // left standing would keep the digger walking.
    Input::SetKey(Key::Right, true);
    Input::SetKey(Key::Right, false);
    Step(1);
    EXPECT_EQ(player()->horizontalSpeedButton, 0);
    Step(40);
    EXPECT_EQ(player()->position().x, 1) << "the digger stands";
}

class KeysAcrossAPauseTest : public KeyboardSteeringTest {
protected:
    void Pause() {
        Key(Key::Pause, true);
        Key(Key::Pause, false);
        // Waits out the 0.4 s until the freeze. The pause key is already up by then, so the next
        // press is a new one. A failed assertion here ends only this helper, not the test that
        // called it.
        Step(20);
        ASSERT_EQ(engine::Time::timeScale(), 0);
    }
    // Escape on the pause panel resumes.
    void Resume() {
        Key(Key::Pause, true);
        Key(Key::Pause, false);
        ASSERT_EQ(engine::Time::timeScale(), 1);
    }
};

TEST_F(KeysAcrossAPauseTest, WhatIsPressedAndLetGoDuringThePauseIsForgotten) {
    Load(kCorridor);
    Pause();
    Key(Key::Right, true);
    Step(3);
    Key(Key::Right, false);
    // A quick tap, pressed and let go between two frames, too.
    Input::SetKey(Key::Down, true);
    Input::SetKey(Key::Down, false);
    Step(3);
    Resume();
    // A second and a half is time enough for a remembered key to move the digger away from x 1.
    Step(60);
    EXPECT_EQ(player()->position().x, 1);
    EXPECT_EQ(player()->horizontalSpeedButton, 0);
    EXPECT_EQ(player()->verticalSpeedButton, 0);
}

TEST_F(KeysAcrossAPauseTest, OnResumeTheDiggerTakesTheKeysHeldThen) {
    Load(kCorridor);
    // Held into the pause and let go during it: the digger stands after the resume.
    Key(Key::Right, true);
    Pause();
    Key(Key::Right, false);
    Resume();
    EXPECT_EQ(player()->horizontalSpeedButton, 0);
    // The digger may have walked on before the freeze, so its place is not known in advance. A
    // second lets it come to rest, the position is noted, and another second must not change it.
    Step(40);
    const float stoodAt = player()->position().x;
    Step(40);
    EXPECT_EQ(player()->position().x, stoodAt);
    // Pressed during the pause and still held at the resume: the digger goes.
    Pause();
    Key(Key::Right, true);
    Resume();
    EXPECT_EQ(player()->horizontalSpeedButton, 1);
    Step(40);
    // Compared with the noted place instead of a fixed cell, as only the direction of the movement
    // matters.
    EXPECT_GT(player()->position().x, stoodAt);
}

}  // namespace

/*
 * Runs the page calls by name, text in and text out, against the fixture's world. SetUp registers
 * the calls on that world; a test then starts a replay, steps the world itself and reads the
 * outcome from further calls, the world or the preferences.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/PageCalls.h"
#include "platform/services/PreferencesStore.h"
#include "shell/PageTestCalls.h"
#include "support/BoardFixture.h"

namespace {

// The marker keeps an unregistered name apart from a call that answers with an empty text, as a
// successful replay does.
std::string Call(const std::string& name, const std::string& argument = "") {
    return engine::RunPageCall(name, argument).value_or("<not registered>");
}

std::string LevelOneSolution() {
    std::ifstream in(std::string(KRUMBEL_SOURCE_DIR) + "/levels/classic/1.solution");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The calls of the web build's browser test, in a headless world stepped as the page's frames
// would step it while a replay runs (one physics step each).
class PageTestCallsTest : public BoardFixture {
protected:
    void SetUp() override { shell::RegisterPageTestCalls(world()); }
};

TEST_F(PageTestCallsTest, AReplayPlaysLevelOneToTheGateAndUnlocksLevelTwo) {
    ASSERT_EQ(Call("replay", "01_level_1\n" + LevelOneSolution()), "");
    EXPECT_TRUE(world().fixedFrames);
    EXPECT_EQ(world().activeSceneName(), "01_level_1");
    bool entered = false;
    // The bound of 2000 steps makes a replay that goes astray fail the assertion below instead of
    // looping forever.
    for (int step = 0; step < 2000 && !entered; ++step) {
        Step();
        entered = Call("state").find(R"("enteredGate":true)") != std::string::npos;
    }
    ASSERT_TRUE(entered);
    // The unlock follows a second after the gate.
    Step(60);
    EXPECT_EQ(Call("prefInt", "classic_level_unclocked"), "2");
    EXPECT_EQ(engine::Preferences::Current().GetInt("classic_level_unclocked"), 2);
}

TEST_F(PageTestCallsTest, ABadReplayIsRefusedWithItsReasonAndChangesNothing) {
    EXPECT_EQ(Call("replay", "01_level_999\n0 press up\n"), "no scene named \"01_level_999\"");
    const std::string bad = Call("replay", "01_level_1\n0 press sideways\n");
    EXPECT_NE(bad.find("replay:1:"), std::string::npos) << bad;
    EXPECT_FALSE(world().fixedFrames);
}

TEST_F(PageTestCallsTest, TouchTargetsListTheShownControlsWithTheirSize) {
    // A scene name with no events after it is a valid replay.
    ASSERT_EQ(Call("replay", "01_level_1\n"), "");
    Step(2);
    const std::string targets = Call("touchTargets");
    EXPECT_EQ(targets.front(), '[');
    EXPECT_NE(targets.find(R"("name":"PauseButton")"), std::string::npos) << targets;
    EXPECT_NE(targets.find(R"("w":)"), std::string::npos) << targets;
    EXPECT_EQ(Call("noSuchCall"), "<not registered>");
}

}  // namespace

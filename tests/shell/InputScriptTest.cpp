/*
 * Feeds script texts to ParseInputScript and checks the events it returns, or the position and
 * message it reports when it returns none.
 */
#include <gtest/gtest.h>

#include "shell/InputScript.h"

using shell::InputEvent;
using shell::ParseInputScript;

namespace {

TEST(InputScriptTest, ReadsPressReleaseAndTapInStepOrder) {
    std::string error;
    // The lines stand in the order 10, 0, 5 and must come back as 0, 5, 10. A '#' starts a
    // comment, on a line of its own or after an event.
    auto events = ParseInputScript("# start\n10 release left\n0 press left  # go\n5 tap 3.5 -2\n",
                                   "in", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 3u);
    EXPECT_EQ((*events)[0].step, 0);
    EXPECT_EQ((*events)[0].kind, InputEvent::Kind::Press);
    EXPECT_EQ((*events)[0].direction, "left");
    EXPECT_EQ((*events)[1].kind, InputEvent::Kind::Tap);
    EXPECT_FLOAT_EQ((*events)[1].x, 3.5f);
    EXPECT_FLOAT_EQ((*events)[1].y, -2);
    EXPECT_EQ((*events)[2].kind, InputEvent::Kind::Release);
}

TEST(InputScriptTest, TheWholeBoardAndBombKeysArePressedAndReleasedLikeDirections) {
    std::string error;
    auto events = ParseInputScript("3 press view\n9 release view\n4 press bomb\n5 release bomb\n",
                                   "in", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    // Sorted by step the events are view down (3), bomb down (4), bomb up (5) and view up (9).
    EXPECT_EQ((*events)[0].direction, "view");
    EXPECT_EQ((*events)[1].direction, "bomb");
    EXPECT_EQ((*events)[2].kind, InputEvent::Kind::Release);
    EXPECT_EQ((*events)[3].direction, "view");
    // A key name is no coordinate: tap accepts only numbers.
    EXPECT_FALSE(ParseInputScript("1 tap view 2\n", "in", error));
}

TEST(InputScriptTest, BadLinesNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Columns count from 1: in "1 press up" the word ends at column 10, so the stray byte is at
    // 11. A line that stops too early is reported one past its end, 1:2 for "1". The long step
    // numbers overflow 32 and 64 bits.
    const Case cases[] = {
        {"x press up\n", "in:1:1: expected a step number"},
        {"-1 press up\n", "in:1:1: step out of range"},
        {"99999999999 press up\n", "in:1:1: step out of range"},
        {"99999999999999999999 press up\n", "in:1:1: step out of range"},
        {"1 jump\n", "in:1:3: unknown action 'jump'"},
        {"1 press sideways\n", "in:1:9: direction must be"},
        {"\n1 tap 3\n", "in:2:3: tap takes X and Y"},
        {"1 tap a 2\n", "in:1:7: expected a number"},
        {"1 tap 1e9 2\n", "in:1:7: coordinate out of range"},
        {"1\n", "in:1:2: expected press, release or tap"},
        {"1 press up\x02\n", "in:1:11: unexpected byte"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "in", error)) << c.text;
        // Only the start is compared, so a message may go on after the expected part.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

}  // namespace

/*
 * Checks the text form of a board in both directions: ReadBoardText turns settings and a map into
 * a level, and WriteBoardText turns a level back into text. Both return an empty result and fill
 * in an error when they refuse their input. The tests pin down the coordinates, the exact wording
 * and position of errors, and that text written from a level reads back as the same board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "content/board/ClassicLevels.h"
#include "level/BoardText.h"
#include "support/LevelPrinters.h"

using level::Cell;
using level::Kind;
using level::ReadBoardText;

namespace {

TEST(BoardTextTest, ReadsSettingsAndMapWithTheBottomRowAtZero) {
    std::string error;
    // The fence setting gives column, row and opening value, with rows counted from the bottom. So
    // "1 0 7" belongs to the F in the last line of the map, and P, one line higher, is at row 1.
    auto b = ReadBoardText("# comment\ngoal 3\nlives 2\nmode player\nfence 1 0 7\nmap\n#P*\n#F_\n",
                           "x.board", error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->goal, 3);
    EXPECT_EQ(b->lives, 2);
    EXPECT_EQ(b->mode, level::PlayMode::Player);
    EXPECT_EQ(b->Width(), 3);
    EXPECT_EQ(b->Height(), 2);
    EXPECT_EQ(b->KindAt({1, 1}), Kind::Player);
    EXPECT_EQ(b->KindAt({1, 0}), Kind::Fence);
    EXPECT_EQ(b->KindAt({2, 0}), Kind::None) << "'_' is an empty cell";
    EXPECT_EQ(b->At({1, 0})->specialValue, 7);
    // Bottom row first, left to right: the order the board builds its objects in.
    const std::vector<level::Element> expected = {{Kind::Brick, {0, 0}, 0},
                                                  {Kind::Fence, {1, 0}, 7},
                                                  {Kind::Brick, {0, 1}, 0},
                                                  {Kind::Player, {1, 1}, 0},
                                                  {Kind::Diamond, {2, 1}, 0}};
    EXPECT_EQ(b->Elements(), expected);
}

TEST(BoardTextTest, BadFilesNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* expected;  // prefix of the one-line error
    };
    // Positions are line and column, both counted from 1: in the first case the X is the second
    // character of the third line. A short row is reported just behind its last cell, so two cells
    // where three are needed give column 3. A line of two spaces inside the map is a row of two
    // empty cells, not a blank line.
    const Case cases[] = {
        {"map\n#P#\n#X#\n", "f.board:3:2: unknown cell character 'X'"},
        {"goal 3\n", "f.board:1:1: missing 'map'"},
        {"", "f.board:1:1: missing 'map'"},
        {"map\n###\n##\n", "f.board:3:3: row has 2 cells, the first row has 3"},
        {"goal -1\nmap\n#\n", "f.board:1:6: number -1 is out of range"},
        {"goal 3x\nmap\n#\n", "f.board:1:6: expected a whole number"},
        {"goal 99999999999\nmap\n#\n", "f.board:1:6: number 99999999999 is out of range"},
        {"lives 100\nmap\n#\n", "f.board:1:7: number 100 is out of range"},
        {"speed 3\nmap\n#\n", "f.board:1:1: unknown setting 'speed'"},
        {"mode arcade\nmap\n#\n", "f.board:1:6: mode must be"},
        {"fence 5 5 1\nmap\n#F#\n", "f.board:1:7: no fence at 5 5"},
        {"map\n", "f.board:1:1: 'map' has no rows"},
        {"map\nPP\n", "f.board:1:1: a board has at most one player"},
        {"map\n#\x01#\n", "f.board:2:2: unexpected control byte"},
        {"map\n#\xc3\xb3#\n", "f.board:2:2: unexpected non-ASCII byte"},
        {"goal\nmap\n#\n", "f.board:1:1: 'goal' takes 1 value(s)"},
        {"map\n#P#\n\n###\n", "f.board:3:1: blank line inside the map"},
        {"map\n#P#\n  \n###\n", "f.board:3:3: row has 2 cells"},
        {"goal 1\ngoal 2\nmap\n#\n", "f.board:2:1: 'goal' is set twice (first on line 1)"},
        {"lives 1\n# x\nlives 1\nmap\n#\n", "f.board:3:1: 'lives' is set twice"},
        {"mode time\nmode classic\nmap\n#\n", "f.board:2:1: 'mode' is set twice"},
        {"fence 1 0 2\nfence 1 0 3\nmap\n#F#\n",
         "f.board:2:1: fence 1 0 is set twice (first on line 1)"},
        {"goal 3 ó # trés\nmap\n#\n", "f.board:1:8: unexpected non-ASCII byte"},
        {"# \x01\nmap\n#\n", "f.board:1:3: unexpected control byte"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadBoardText(c.text, "f.board", error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that leaves the rest of the message free.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(BoardTextTest, CommentsMayHoldUtf8AndEndAHeaderLine) {
    std::string error;
    // A hash sign starts a comment up to and including the map line; in the rows below it is a
    // brick. Blank lines are accepted here because no further row follows them.
    auto b = ReadBoardText(
        "# Poziom łódź — уровень\n"
        "goal 3  # three, þær\n"
        "fence 1 0 2\t# opens at two\n"
        "map # rows follow\n"
        "#F#\n"
        "\n\n",
        "c.board", error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->goal, 3);
    EXPECT_EQ(b->At({1, 0})->specialValue, 2);
    EXPECT_EQ(b->Height(), 1) << "blank lines may end the file";
}

TEST(BoardTextTest, GarbageNeverCrashesAndAlwaysExplains) {
    // The fixed seed produces the same texts in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        // Odd rounds begin with a map line so that the random bytes reach the row reader; even
        // rounds feed them to the settings.
        std::string text = round % 2 ? "map\n" : "";
        const int n = int(rng() % 200);
        for (int i = 0; i < n; ++i) text += char(rng() % 256);
        std::string error;
        auto b = ReadBoardText(text, "g", error);
        // Random text may happen to be a valid board, so an error is demanded only when reading
        // failed.
        if (!b) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace

namespace {

// The canonical form of a board file: comments and blank lines gone, '_' written as a space.
std::string Canonical(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    bool inMap = false;
    while (std::getline(in, line)) {
        // Inside the map a leading hash sign is a brick, so comment lines may be dropped only
        // before it. A comment behind a setting is not removed and would make the comparison fail.
        if (!inMap && (line.empty() || line[0] == '#')) continue;
        if (inMap) std::replace(line.begin(), line.end(), '_', ' ');
        if (line == "map") inMap = true;
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

TEST(BoardTextTest, EveryClassicLevelIsWrittenBackAsItWasRead) {
    // Without this check an empty list of levels would let the loop pass with nothing tested.
    ASSERT_FALSE(content::ClassicLevelTexts().empty());
    for (const auto& [number, text] : content::ClassicLevelTexts()) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        const auto read = ReadBoardText(text, "classic.board", error);
        ASSERT_TRUE(read) << error;
        const auto written = level::WriteBoardText(*read, error);
        ASSERT_TRUE(written) << error;
        // Settings are compared in the order they stand, so the level texts have to list them in
        // the order the writer uses.
        EXPECT_EQ(*written, Canonical(text));
        EXPECT_EQ(ReadBoardText(*written, "again.board", error), read);
    }
}

TEST(BoardTextTest, AnyLevelIsWrittenFromItsLowerLeftCell) {
    level::Level l;
    l.goal = 2;
    l.lives = 0;
    l.mode = level::PlayMode::Editor;
    // The lowest column is -2 and the lowest row is -1, so writing moves each cell by 2 and 1. The
    // fence at -1 1 becomes 1 2, the one at 0 1 becomes 2 2, and the brick lands on 0 0. Fences
    // come out from left to right although they were set the other way round.
    l.Set({-2, -1}, Kind::Brick);
    l.Set({0, 1}, Kind::Fence, 0);
    l.Set({-1, 1}, Kind::Fence, 9);
    l.Set({0, -1}, Kind::Player);
    std::string error;
    const auto written = level::WriteBoardText(l, error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(*written,
              "goal 2\nlives 0\nmode editor\nfence 1 2 9\nfence 2 2 0\nmap\n FF\n   \n# P\n");
    const auto again = ReadBoardText(*written, "w.board", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->At({2, 2})->specialValue, 0) << "a board file can open a fence at once";
    EXPECT_EQ(again->KindAt({0, 0}), Kind::Brick);
    EXPECT_EQ(again->ElementCount(), l.ElementCount());
}

TEST(BoardTextTest, ALevelNoBoardFileCanSayIsRefused) {
    struct Case {
        std::function<void(level::Level&)> make;
        const char* expected;
    };
    const Case cases[] = {
        {[](level::Level&) {}, "a level without cells has no map"},
        {[](level::Level& l) {
             // The bounds are inclusive, so 0 to 1000 makes 1001 columns, one more than the limit.
             l.Cover({0, 0, 1000, 0});
         },
         "a level of 1001 x 1 cells is larger than 1000 cells a side"},
        {[](level::Level& l) {
             l.Set({0, 0}, Kind::Gate), l.Set({3, 0}, Kind::Gate);
         },
         "a board has at most one player and one gate"},
        {[](level::Level& l) {
             // The brick is there so that the level is not refused for having no cells before its
             // goal is looked at.
             l.Set({0, 0}, Kind::Brick), l.goal = -1;
         },
         "goal -1 is out of range 0..100000"},
        {[](level::Level& l) {
             l.Set({0, 0}, Kind::Brick), l.lives = 100;
         },
         "lives 100 is out of range 0..99"},
        {[](level::Level& l) {
             // The message names the fence by the level's own coordinates, not by the shifted ones
             // a file would use, where this lone cell would be 0 0.
             l.Set({4, 5}, Kind::Fence, -3);
         },
         "the fence at 4 5 opens at -3, out of range 0..100000"},
    };
    for (const Case& c : cases) {
        level::Level l;
        c.make(l);
        std::string error;
        EXPECT_FALSE(level::WriteBoardText(l, error));
        // The whole message is compared here, while the reader's errors are checked by their
        // beginning.
        EXPECT_EQ(error, c.expected);
    }
}

}  // namespace

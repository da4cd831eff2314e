/*
 * Feeds board texts to ParseBoard and checks both ways it can end: a board whose settings and
 * cells can be read back, or no board and a one-line message. A message starts with the given
 * name, then line and column counted from 1, then the reason. The texts are passed in memory, so
 * no board file is read.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/board/BoardFile.h"

using content::ParseBoard;

namespace {

// The text lists the top row first, so "#P*" becomes row 1 and "#F_" row 0. The fence setting
// gives column, row and diamonds: "1 0 7" names the F in the bottom row.
TEST(BoardFileTest, ReadsSettingsAndMapWithTheBottomRowAtZero) {
    std::string error;
    auto b = ParseBoard("# comment\ngoal 3\nlives 2\nmode player\nfence 1 0 7\nmap\n#P*\n#F_\n",
                        "x.board", error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->goal, 3);
    EXPECT_EQ(b->lives, 2);
    EXPECT_EQ(b->mode, "player");
    EXPECT_EQ(b->Width(), 3);
    EXPECT_EQ(b->Height(), 2);
    EXPECT_EQ(b->At(1, 1), 'P');
    EXPECT_EQ(b->At(1, 0), 'F');
    ASSERT_EQ(b->fences.size(), 1u);
    EXPECT_EQ(b->fences[0].diamondsToOpen, 7);
    // An underscore counts towards the width of its row but has no template to build.
    EXPECT_EQ(content::TemplateForCell('_'), nullptr);
    EXPECT_STREQ(content::TemplateForCell('B'), "Prefabs/Motyl");
}

TEST(BoardFileTest, BadFilesNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* expected;  // prefix of the one-line error
    };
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
        EXPECT_FALSE(ParseBoard(c.text, "f.board", error)) << c.text;
        // Only the start of the message is fixed, so the wording after the expected text may
        // change without touching the table.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// The same bytes outside a comment are refused, as the "goal 3 ó" case above shows. Once the map
// has begun, '#' is a cell and starts no comment: "#F#" is a row of three cells.
TEST(BoardFileTest, CommentsMayHoldUtf8AndEndAHeaderLine) {
    std::string error;
    auto b = ParseBoard(
        "# Poziom łódź — уровень\n"
        "goal 3  # three, þær\n"
        "fence 1 0 2\t# opens at two\n"
        "map # rows follow\n"
        "#F#\n"
        "\n\n",
        "c.board", error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(b->goal, 3);
    ASSERT_EQ(b->fences.size(), 1u);
    EXPECT_EQ(b->fences[0].diamondsToOpen, 2);
    EXPECT_EQ(b->Height(), 1) << "blank lines may end the file";
}

TEST(BoardFileTest, GarbageNeverCrashesAndAlwaysExplains) {
    // A fixed seed gives the same 300 texts in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        // Odd rounds begin with a valid map line so that the random bytes reach the row reading;
        // without it they would be read as settings.
        std::string text = round % 2 ? "map\n" : "";
        const int n = int(rng() % 200);
        for (int i = 0; i < n; ++i) text += char(rng() % 256);
        std::string error;
        auto b = ParseBoard(text, "g", error);
        // Random bytes may happen to form a valid board, so success is allowed and only a refusal
        // has to carry a message.
        if (!b) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace

/*
 * Checks the conversions between scene names, classic level numbers and play modes. Building a
 * classic name and reading its number back must agree up to the largest int, while malformed or
 * out-of-range numbers give no value instead of a wrong one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "gameplay/SceneNames.h"

namespace {

TEST(SceneNamesTest, ClassicLevelNumbersAreDigitsOnlyAndInRange) {
    struct Case {
        const char* name;
        std::optional<int> level;
    };
    // 2147483648 is one more than INT_MAX, and 4294967297 is 2^32 + 1, which would turn into level
    // 1 if it were cut to 32 bits. Signs and leading blanks, which common number parsers accept,
    // are refused, but leading zeros are allowed: 007 is level 7.
    const Case cases[] = {
        {"01_level_1", 1},
        {"01_level_12", 12},
        {"01_LEVEL_3", 3},  // scene names ignore case
        {"01_level_007", 7},
        {"01_level_2147483647", INT_MAX},
        {"01_level_2147483648", std::nullopt},
        {"01_level_4294967297", std::nullopt},
        {"01_level_99999999999999999999999", std::nullopt},
        {"01_level_0", std::nullopt},
        {"01_level_+1", std::nullopt},
        {"01_level_-1", std::nullopt},
        {"01_level_ 1", std::nullopt},
        {"01_level_1 ", std::nullopt},
        {"01_level_1x", std::nullopt},
        {"01_level_", std::nullopt},
        {"01_level_player_challenge", std::nullopt},
        {"01_time", std::nullopt},
        {"02_level_1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(scenes::ClassicLevelNumber(c.name), c.level) << c.name;
}

TEST(SceneNamesTest, NextLevelStopsAtTheLastNumber) {
    EXPECT_EQ(scenes::NextClassicLevel(1), 2);
    EXPECT_EQ(scenes::NextClassicLevel(INT_MAX - 1), INT_MAX);
    // Adding one here would overflow an int, so there is no next level. Zero has none either,
    // because it is not a level number itself.
    EXPECT_EQ(scenes::NextClassicLevel(INT_MAX), std::nullopt);
    EXPECT_EQ(scenes::NextClassicLevel(0), std::nullopt);
    EXPECT_EQ(scenes::ClassicLevel(8), "01_level_8");
    EXPECT_EQ(scenes::ClassicLevelNumber(scenes::ClassicLevel(INT_MAX)), INT_MAX);
}

TEST(SceneNamesTest, ThePlayersChallengeBrowserIsNoClassicLevel) {
    EXPECT_TRUE(scenes::HasClassicLevelPrefix("01_level_99"));
    // The prefix check does not look for a number, so a true result does not mean that
    // ClassicLevelNumber will find one. The players' challenge name begins the same way and is
    // left out as an exception.
    EXPECT_TRUE(scenes::HasClassicLevelPrefix("01_level_x"));
    EXPECT_FALSE(scenes::HasClassicLevelPrefix("01_level_player_challenge"));
    EXPECT_FALSE(scenes::HasClassicLevelPrefix("01_player_level"));
}

// Each play mode has its scene, and the scene's name gives the mode back; names are compared
// exactly, so only the classic levels and unknown names play classic.
TEST(SceneNamesTest, EveryPlayModeHasItsSceneAndComesBackFromItsName) {
    using level::PlayMode;
    // The 7 matters for the classic mode alone; the editor's scene below has no number in its
    // name.
    for (PlayMode mode : {PlayMode::Classic, PlayMode::Player, PlayMode::Time, PlayMode::Editor})
        EXPECT_EQ(scenes::PlayModeOfScene(scenes::SceneOfPlayMode(mode, 7)), mode);
    EXPECT_EQ(scenes::SceneOfPlayMode(PlayMode::Classic, 7), "01_level_7");
    EXPECT_EQ(scenes::SceneOfPlayMode(PlayMode::Editor, 7), "01_generator");
    EXPECT_EQ(scenes::PlayModeOfScene("01_player_level"), PlayMode::Player);
    // Different case is enough to miss the time scene here, unlike ClassicLevelNumber, which
    // accepts "01_LEVEL_3".
    EXPECT_EQ(scenes::PlayModeOfScene("01_TIME"), PlayMode::Classic);
    EXPECT_EQ(scenes::PlayModeOfScene("01_level_player_challenge"), PlayMode::Classic);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/board/ClassicLevels.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Random.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/InputScript.h"
#include "support/BoardFixture.h"

namespace {

const std::string kLevelDir = std::string(KRUMBEL_SOURCE_DIR) + "/levels/classic/";

// Supplies the test parameters, so a level added to the content gets its own solution test without
// a change here.
std::vector<int> LevelNumbers() {
    std::vector<int> out;
    for (const auto& [level, text] : content::ClassicLevelTexts()) out.push_back(level);
    return out;
}

class ClassicLevelSolutionsTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

// Every classic level has a recorded solution that walks it into the open gate.
TEST_P(ClassicLevelSolutionsTest, IsSolvedByItsRecording) {
    const int level = GetParam();
    const std::string path = kLevelDir + std::to_string(level) + ".solution";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "level " << level << " has no solution at " << path;
    std::stringstream script;
    script << in.rdbuf();
    std::string error;
    auto events = shell::ParseInputScript(script.str(), path, error);
    ASSERT_TRUE(events) << error;
    const long last = events->empty() ? 0 : events->back().step;

    engine::Random::Seed(shell::RecordedSeed(script.str()));
    ASSERT_TRUE(world().LoadSceneNow("01_level_" + std::to_string(level)));
    shell::InputPlayer input(std::move(*events));
    long step = 0;
    for (; step <= last + 200 && !gm()->enteredGate && !gm()->isGameOver; ++step) {
        input.BeforeStep(step);
        Step();
    }
    EXPECT_TRUE(gm()->enteredGate) << "level " << level << " not finished by step " << step;
    EXPECT_FALSE(gm()->isGameOver) << "level " << level;
    EXPECT_GE(gm()->diamondsCollected, gm()->gemsToFinishClassicAndPlayerChallenge);
    // The server's fastest par on the level is the recording's length (the step of its last
    // line) in whole seconds, cut down: playing exactly as recorded ties with it, so ten stars
    // need a faster play. A recording that goes on well past the gate would make it too slow.
    EXPECT_GE(PlayerPrefsManager::GetBestClassicTime(level), std::floor(last * engine::kFixedStep))
        << "level " << level << ": its last input line at step " << last
        << " comes long after the gate at step " << step;
}

INSTANTIATE_TEST_SUITE_P(Classic, ClassicLevelSolutionsTest, ::testing::ValuesIn(LevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// The levels are numbered 1, 2, 3, ... without gaps, and no solution is left without its board.
TEST(ClassicLevelFilesTest, LevelsRunFromOneWithoutGapsAndEverySolutionHasABoard) {
    const std::vector<int> levels = LevelNumbers();
    ASSERT_GE(levels.size(), 30u);
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], int(i) + 1);
    // Goes through the directory and not the level list, because a solution whose board was
    // removed would not appear in that list.
    for (const auto& entry : std::filesystem::directory_iterator(kLevelDir)) {
        if (entry.path().extension() != ".solution") continue;
        const std::string stem = entry.path().stem().string();
        EXPECT_TRUE(std::filesystem::exists(kLevelDir + stem + ".board"))
            << entry.path() << " has no board";
    }
}

TEST(ClassicLevelFilesTest, TheSeedLineIsRead) {
    EXPECT_EQ(shell::RecordedSeed("# seed 42\n0 press left\n"), 42u);
    EXPECT_EQ(shell::RecordedSeed("# a comment\n0 press left\n"), 1u);
    EXPECT_EQ(shell::RecordedSeed("0 press left\n"), 1u);
    EXPECT_EQ(shell::RecordedSeed("# seed x\n"), 1u);
}

}  // namespace

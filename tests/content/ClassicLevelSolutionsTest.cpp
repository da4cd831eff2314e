#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/board/ClassicLevels.h"
#include "gameplay/GameplayManager.h"
#include "shell/InputScript.h"
#include "support/BoardFixture.h"

namespace {

class ClassicLevelSolutionsTest : public BoardFixture {};

// Every classic level has a recorded solution that walks it into the open gate.
TEST_F(ClassicLevelSolutionsTest, EveryLevelIsSolvedByItsRecording) {
    ASSERT_FALSE(content::ClassicLevelTexts().empty());
    for (const auto& [level, text] : content::ClassicLevelTexts()) {
        const std::string path = std::string(KRUMBEL_SOURCE_DIR) + "/levels/classic/" +
                                 std::to_string(level) + ".solution";
        std::ifstream in(path);
        ASSERT_TRUE(in) << "level " << level << " has no solution at " << path;
        std::stringstream script;
        script << in.rdbuf();
        std::string error;
        auto events = shell::ParseInputScript(script.str(), path, error);
        ASSERT_TRUE(events) << error;
        const long last = events->empty() ? 0 : events->back().step;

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
    }
}

}  // namespace

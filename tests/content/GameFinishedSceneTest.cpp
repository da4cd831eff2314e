/*
 * Loads the scene numbered one past the last classic level and checks that it shows the final
 * panel, that the rate button opens the store link and that no scene follows. There is no fixture
 * here, so the test sets up logging, preferences and content itself before it creates the world.
 */
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/board/ClassicLevels.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "gameplay/GameFinishedPanel.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AppSettings.h"
#include "platform/services/OpenUrl.h"
#include "platform/services/PreferencesStore.h"

namespace {

TEST(GameFinishedSceneTest, TheSceneAfterTheLastClassicLevelShowsTheGameFinishedPanel) {
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    content::RegisterGameContent();
    const int last = content::ClassicLevelTexts().rbegin()->first;
    ASSERT_EQ(content::ClassicLevelCount(), last);
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("01_level_" + std::to_string(last + 1)));
    world.Step();
    auto* panel = world.FindObjectOfType<GameFinishedPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().parent()->name, "Canvas");

    std::string opened;
    engine::SetUrlOpener([&opened](const std::string& url) { opened = url; });
    panel->RateGame();
    // The opener holds a reference to the local string, so it must be removed before the test
    // ends.
    engine::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, engine::AppSettings::Current().storeLink);

    EXPECT_FALSE(world.LoadSceneNow("01_level_" + std::to_string(last + 2)));
}

}  // namespace

/*
 * Plays two runs of the game on one SQLite preferences file inside a single process: one store is
 * installed as the current one, and a second is opened directly on the same path. The order in
 * which stores are opened, written, committed and destroyed decides which run is ahead. Results
 * are read after opening the file anew, so the checks see what was saved and not what a store
 * still remembers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SqlitePreferencesStore.h"
#include "settings/PlayerPrefsManager.h"

namespace {

namespace fs = std::filesystem;
using P = PlayerPrefsManager;

// Two runs on one data folder: the current store is a slow run that read the file before a
// fast run (a second store on the same file) saved better progress.
class SharedDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        dir = fs::temp_directory_path() /
              ("krumbel-shared-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The process id and the test name keep parallel runs apart; removing the folder first
        // clears leftovers of an aborted run that had the same id.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / engine::SqlitePreferencesStore::kFileName).string();
    }
    // The store is let go before its folder is deleted; the other way round it would outlive its
    // file.
    void TearDown() override {
        engine::Preferences::SetCurrent(nullptr);
        fs::remove_all(dir);
    }
    // Replaces the current store with one that reads the file as it is now. The tests commit
    // pending changes first.
    void OpenCurrent() {
        engine::Preferences::SetCurrent(std::make_unique<engine::SqlitePreferencesStore>(file));
    }

    fs::path dir;
    std::string file;
};

TEST_F(SharedDataFolderTest, ASlowerRunNeverUndoesBetterProgress) {
    struct Case {
        const char* what;
        // Takes the store as an argument because the static accessors work on the current store,
        // which here belongs to the slow run.
        std::function<void(engine::PreferencesStore&)> fastRunSaves;
        std::function<void()> slowRunEnds;
        std::function<void()> expect;
    };
    // The better value has to survive whichever run saved it: 50 stands against 70.4, but 40.2
    // beats 50 and is kept as 40. In the last row the slow run still remembers music at 0.3 and
    // must not save that over 0.8.
    const Case cases[] = {
        {"unlocked level never lower", [](auto& s) { s.SetInt(P::CLASSIC_LEVEL_UNLOCKED_KEY, 10); },
         [] { P::SetClassicLevelUnlocked(4); },
         [] { EXPECT_EQ(P::GetClassicLevelUnlocked(), 10); }},
        {"best classic time only lower", [](auto& s) { s.SetInt("best_classic_time_3", 50); },
         [] { P::SetBestClassicTime(3, 70.4f); }, [] { EXPECT_EQ(P::GetBestClassicTime(3), 50); }},
        {"a better classic time still wins", [](auto& s) { s.SetInt("best_classic_time_3", 50); },
         [] { P::SetBestClassicTime(3, 40.2f); }, [] { EXPECT_EQ(P::GetBestClassicTime(3), 40); }},
        {"best players' time only lower", [](auto& s) { s.SetFloat("best_player_time_9", 20.5f); },
         [] { P::SetBestPlayerTime(9, 31.25f); },
         [] { EXPECT_EQ(P::GetBestPlayerTime(9), 20.5f); }},
        {"stars only higher", [](auto& s) { s.SetInt("stars_for_level_2", 9); },
         [] { P::SetStarsForLevel("2", 6); }, [] { EXPECT_EQ(P::GetStarsForLevel("2"), 9); }},
        {"high score only higher", [](auto& s) { s.SetInt(P::HIGHSCORE_KEY, 900); },
         [] { P::SetHighscore(300); }, [] { EXPECT_EQ(P::GetHighscore(), 900); }},
        {"what the slow run did not change is not written back",
         [](auto& s) { s.SetFloat(P::MUSIC_KEY, 0.8f); }, [] { P::SetSoundState(0); },
         [] {
             EXPECT_EQ(P::GetMusicState(), 0.8f);
             EXPECT_EQ(P::GetSoundState(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        OpenCurrent();
        P::InitializePreferences();
        // Saves the defaults now, so the later commit is about nothing but what slowRunEnds
        // changes.
        engine::Preferences::Current().Commit();
        {
            // The block ends the fast run: its store is destroyed before the slow run saves.
            engine::SqlitePreferencesStore fast(file);
            c.fastRunSaves(fast);
        }
        c.slowRunEnds();
        engine::Preferences::Current().Commit();
        OpenCurrent();
        c.expect();  // what the next run reads
        engine::Preferences::SetCurrent(nullptr);
    }
}

// The current store was opened on an empty file, so to this run everything looks new, although the
// file meanwhile holds another run's values. Of the defaults it sets, just those that nobody
// stored may reach the file, such as sound at 1.
TEST_F(SharedDataFolderTest, AFirstRunNeverOverwritesWhatAnotherRunSavedMeanwhile) {
    OpenCurrent();  // a fresh folder: this run has seen no first run yet
    {
        engine::SqlitePreferencesStore other(file);
        other.SetInt(P::INITIALIZE_KEY, 2);
        other.SetFloat(P::MUSIC_KEY, 0.8f);
        other.SetInt(P::CLASSIC_LEVEL_UNLOCKED_KEY, 5);
        other.SetInt(P::HELP_DONE_KEY, 1);
    }
    P::InitializePreferences();
    engine::Preferences::Current().Commit();
    OpenCurrent();
    EXPECT_EQ(P::GetMusicState(), 0.8f);
    EXPECT_EQ(P::GetClassicLevelUnlocked(), 5);
    EXPECT_EQ(P::GetHelpDone(), 1);
    EXPECT_EQ(P::GetSoundState(), 1) << "defaults still fill what nobody stored";
}

TEST_F(SharedDataFolderTest, ADamagedFirstRunMarkerIsRepairedWithoutTouchingProgress) {
    {
        engine::SqlitePreferencesStore earlier(file);
        earlier.SetInt(P::INITIALIZE_KEY, 7);
        earlier.SetInt(P::SOUND_KEY, 0);
        earlier.SetInt(P::CLASSIC_LEVEL_UNLOCKED_KEY, 6);
    }
    OpenCurrent();
    P::InitializePreferences();
    engine::Preferences::Current().Commit();
    OpenCurrent();
    EXPECT_EQ(engine::Preferences::Current().GetInt(P::INITIALIZE_KEY), 2);
    EXPECT_EQ(P::GetSoundState(), 0);
    EXPECT_EQ(P::GetClassicLevelUnlocked(), 6);
    EXPECT_EQ(P::GetMusicState(), 0.3f) << "the missing default is filled";
}

TEST_F(SharedDataFolderTest, TwoFirstStartsAtOnceShareOnePlayerId) {
    // The second run opened the fresh folder before the first one made its identifier.
    auto secondRun = std::make_unique<engine::SqlitePreferencesStore>(file);
    OpenCurrent();
    const std::string firstId = P::GetPlayerID();
    engine::Preferences::SetCurrent(std::move(secondRun));
    // States the precondition: if the second store already knew the identifier, the next check
    // would say nothing about two starts at once.
    ASSERT_FALSE(engine::Preferences::Current().HasKey(P::USER_ID_HASH_KEY));
    EXPECT_EQ(P::GetPlayerID(), firstId) << "the identifier saved first wins";
    engine::Preferences::Current().Commit();
    OpenCurrent();
    EXPECT_EQ(P::GetPlayerID(), firstId);
}

}  // namespace

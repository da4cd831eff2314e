/*
 * Runs whole plays on tiny boards and checks what GameplayManager decides: mode flags, gate entry,
 * saved progress, extra lives, pause, the clock and game over. A typical test loads a board, steps
 * it, holds a direction or calls the manager, and then reads the manager, the canvas or the stored
 * preferences. A step is 0.025 s, so delays are checked by counting steps: 40 to the second.
 * Preferences, the GameManager instance and the time scale are reached through static calls, so
 * several tests set them first or put them back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "board/OverppingChecker.h"
#include "board/Player.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SqlitePreferencesStore.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/FrameServices.h"
#include "support/BoardFixture.h"

namespace {

class GameplayManagerTest : public BoardFixture {
protected:
    // Panels come with the HUD; a plain template stands in where none is registered yet.
    static void EnsureTemplate(const std::string& path) {
        // Only fills a gap: a template that is already registered stays as it is, so the tests can
        // run in any order.
        if (!engine::Resources::Has(path)) engine::Resources::Register(path, nullptr);
    }
    // Looks at the canvas's direct children only and skips those already destroyed but still
    // listed. A board must be loaded first, as the canvas is used without a null check.
    bool UnderCanvas(const std::string& name) const {
        engine::Object* canvas = engine::World::Current().Find("Canvas");
        for (auto* child : canvas->children())
            if (child->name == name && !child->IsDestroyed()) return true;
        return false;
    }
};

// Starts at the map line, so tests can put settings such as "mode time" or "lives 3" in front of
// it.
const char* kSmallBoard = "map\n#####\n#P  #\n#####\n";

TEST_F(GameplayManagerTest, ModeFlagsComeFromTheSceneName) {
    struct Case {
        const char* mode;
        bool time, editor, player, realPlay;
    };
    // The editor's play test counts as a player challenge too; isRealPlayerChallengePlay is the
    // flag that tells the two apart.
    const Case cases[] = {
        {"time", true, false, false, false},
        {"editor", false, true, true, false},
        {"player", false, false, true, true},
        {"classic", false, false, false, false},
    };
    for (const auto& c : cases) {
        Load(std::string("mode ") + c.mode + "\n" + kSmallBoard);
        EXPECT_EQ(gm()->isTimeChallange, c.time) << c.mode;
        EXPECT_EQ(gm()->isEditorMode, c.editor) << c.mode;
        EXPECT_EQ(gm()->isPlayerChallenge, c.player) << c.mode;
        EXPECT_EQ(gm()->isRealPlayerChallengePlay, c.realPlay) << c.mode;
    }
}

TEST_F(GameplayManagerTest, ClassicLevelSevenUnlocksEight) {
    EnsureTemplate("Prefabs/LevelClassicCompleted");
    Load("goal 0\nmap\n####\n#PG#\n####\n", 7);
    Step(1);
    EXPECT_EQ(gm()->ThisClassicLevelNo(), 7);
    Press("right");
    // The gate counts the player in within 0.1 of its centre: one step before the cell.
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    // Unlocked at once, with the best time, so leaving within the second loses neither.
    EXPECT_EQ(PlayerPrefsManager::GetClassicLevelUnlocked(), 8);
    // Only about half a second at most has been played, and times are stored in whole seconds.
    // Such a short time must still not be stored as 0.
    EXPECT_GT(PlayerPrefsManager::GetBestClassicTime(7), 0);
    // 39 steps and then one more bracket the one-second wait exactly: nothing may show at 0.975 s,
    // and the panel must be there at 1 s.
    Step(39);
    EXPECT_TRUE(gm()->NextClassicLevelName().empty()) << "the panel's part waits one second";
    EXPECT_FALSE(UnderCanvas("LevelClassicCompleted"));
    Step(1);
    EXPECT_EQ(gm()->NextClassicLevelName(), "01_level_8");
    EXPECT_TRUE(UnderCanvas("LevelClassicCompleted"));
}

TEST_F(GameplayManagerTest, TheLastNumberableLevelHasNoNextLevel) {
    EnsureTemplate("Prefabs/LevelClassicCompleted");
    // A value other than the default, so that the check at the end can tell an untouched unlock
    // from a reset one.
    PlayerPrefsManager::SetClassicLevelUnlocked(5);
    // INT_MAX + 1 does not fit an int, so this level can have neither a next level name nor an
    // unlock.
    Load("goal 0\nmap\n##########\n#P      G#\n##########\n", INT_MAX);
    Step(1);
    EXPECT_EQ(gm()->ThisClassicLevelNo(), INT_MAX);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 100));
    Step(40);
    EXPECT_TRUE(UnderCanvas("LevelClassicCompleted"));
    EXPECT_TRUE(gm()->NextClassicLevelName().empty());
    EXPECT_EQ(PlayerPrefsManager::GetClassicLevelUnlocked(), 5);
    // The walk of seven cells takes about 1.75 s, which is rounded to 2.
    EXPECT_EQ(PlayerPrefsManager::GetBestClassicTime(INT_MAX), 2) << "its time is still kept";
}

TEST_F(GameplayManagerTest, ABoardThatIsNoNumberedLevelRecordsNoProgress) {
    EnsureTemplate("Prefabs/LevelClassicCompleted");
    Load("goal 0\nmap\n####\n#PG#\n####\n", 0);
    Step(1);
    EXPECT_EQ(gm()->ThisClassicLevelNo(), 0);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    Step(40);
    EXPECT_TRUE(UnderCanvas("LevelClassicCompleted"));
    EXPECT_TRUE(gm()->NextClassicLevelName().empty());
    // The keys themselves are looked up, because a getter's result could not tell a missing value
    // from a stored default.
    EXPECT_FALSE(engine::Preferences::Current().HasKey("classic_level_unclocked"));
    EXPECT_FALSE(engine::Preferences::Current().HasKey("best_classic_time_0"));
}

TEST_F(GameplayManagerTest, APlayersLevelIsMarkedCompletedWithItsBestTimeAtOnce) {
    EnsureTemplate("Prefabs/PlayerLevelCompleted");
    Load("mode player\ngoal 0\nmap\n####\n#PG#\n####\n");
    // As a board downloaded from the server is played.
    gm()->isBoardFromFile = false;
    // The completion and the best time are filed under this id. It belongs to the shared
    // GameManager instance, so it is set back to 0 at the end of the test.
    GameManager::Instance().playerChallengeLevelId = 42;
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    EXPECT_EQ(PlayerPrefsManager::GetPlayerLevelCompleted(42), 1);
    EXPECT_GT(PlayerPrefsManager::GetBestPlayerTime(42), 0.0f);
    EXPECT_FALSE(UnderCanvas("PlayerLevelCompleted")) << "the panel waits one second";
    GameManager::Instance().playerChallengeLevelId = 0;
}

TEST_F(GameplayManagerTest, ABoardFileInPlayerModeRecordsNothing) {
    EnsureTemplate("Prefabs/PlayerLevelCompleted");
    Load("mode player\ngoal 0\nmap\n####\n#PG#\n####\n");
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    Step(40);
    EXPECT_TRUE(UnderCanvas("PlayerLevelCompleted"));
    // No level id is set here, so a record made by mistake would land under id 0.
    EXPECT_FALSE(engine::Preferences::Current().HasKey("best_player_time_0"));
    EXPECT_FALSE(engine::Preferences::Current().HasKey("player_level_completed_0"));
}

TEST_F(GameplayManagerTest, TheBestTimeAndTheUnlockReachTheFileInOneCommit) {
    // The process id in the name keeps test runs at the same time out of each other's folder, and
    // a leftover from an earlier run is removed first.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("krumbel-gate-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string file = (dir / engine::SqlitePreferencesStore::kFileName).string();
    Load("goal 0\nmap\n####\n#PG#\n####\n", 7);
    engine::Preferences::SetCurrent(std::make_unique<engine::SqlitePreferencesStore>(file));
    shell::InstallFrameServices(world());
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    {
        // What another run, or the next start after the game is closed now, reads.
        engine::SqlitePreferencesStore saved(file);
        // The game's own store is still open here. A second connection to the same SQLite file
        // sees committed data only, so finding both values proves that they were already written.
        EXPECT_GT(saved.GetInt("best_classic_time_7"), 0);
        EXPECT_EQ(saved.GetInt("classic_level_unclocked"), 8);
    }
    // Releases the store, and with it the open database, before its folder is deleted.
    engine::Preferences::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(GameplayManagerTest, EnteringTheGateStopsTimeAndMonstersAndHappensOnce) {
    Load("goal 0\nmap\n######\n#PG S#\n######\n");
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    const float t = gm()->TimeElapsedClassic();
    Step(10);
    // A running clock would have gained 0.25 s in those ten steps.
    EXPECT_FLOAT_EQ(gm()->TimeElapsedClassic(), t);
    // A second entry must be ignored: the trigger count stays at 1 and the animation does not
    // start again.
    gm()->ManageEnteringGate();
    EXPECT_EQ(player()->anim->TriggerCount("enterGate"), 1);
}

TEST_F(GameplayManagerTest, BestClassicTimeIsStoredOnEnteringTheGate) {
    Load("goal 0\nmap\n##########\n#P      G#\n##########\n", 2);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 100));
    // About 70 steps of walking: 1.75 s, stored rounded to whole seconds.
    EXPECT_EQ(PlayerPrefsManager::GetBestClassicTime(2), 2);
}

TEST_F(GameplayManagerTest, PlayTimeCountsScaledTime) {
    Load(kSmallBoard);
    Step(40);
    // 40 steps of 0.025 s make one second; the tolerance allows for rounding in the sum.
    EXPECT_NEAR(gm()->TimeElapsedClassic(), 1.0f, 1e-3f);
    engine::Time::SetTimeScale(0);
    Step(40);
    EXPECT_NEAR(gm()->TimeElapsedClassic(), 1.0f, 1e-3f) << "a time scale of 0 stops the count";
    engine::Time::SetTimeScale(1);
}

TEST_F(GameplayManagerTest, GameOverShowsThePanelAfterOneAndAHalfSecondsOnce) {
    EnsureTemplate("Prefabs/GameOverPanel");
    Load(kSmallBoard);
    Step(1);
    player()->PlayerDead(DeathCause::Caught);
    // A second death in the same step plays the animation again but must not start a second panel.
    player()->PlayerDead(DeathCause::Caught);
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_EQ(player()->anim->TriggerCount("dead"), 2);
    // 59 steps and then one more bracket the 1.5 s wait, which is 60 steps.
    Step(59);
    EXPECT_FALSE(UnderCanvas("GameOverPanel"));
    Step(1);
    EXPECT_TRUE(UnderCanvas("GameOverPanel"));
    int panels = 0;
    // UnderCanvas would also be true with two panels, so they are counted here.
    for (auto* c : engine::World::Current().Find("Canvas")->children())
        panels += c->name == "GameOverPanel";
    EXPECT_EQ(panels, 1);
}

TEST_F(GameplayManagerTest, ATestDriveLeftByThePausePanelSendsNoLaterPlayToTheEditor) {
    EnsureTemplate("Prefabs/GameOverPanel");
    // The flag of a test drive the author left without finishing it.
    GameManager::Instance().isTestDrive = true;
    for (const char* mode : {"classic", "time"}) {
        Load(std::string("mode ") + mode + "\n" + kSmallBoard);
        Step(1);
        gm()->GameOver();
        // One step past the 1.5 s wait, so a jump to the editor's scene would have happened by
        // now.
        Step(61);
        EXPECT_TRUE(UnderCanvas("GameOverPanel")) << mode;
        EXPECT_NE(engine::World::Current().activeSceneName(), "01_generator") << mode;
    }
}

TEST_F(GameplayManagerTest, EditorPlayTestNeverEndsInGameOver) {
    Load(std::string("mode editor\n") + kSmallBoard);
    gm()->GameOver();
    EXPECT_FALSE(gm()->isGameOver);
}

TEST_F(GameplayManagerTest, ExtraLivesAreSpentInThisPlayOnly) {
    PlayerPrefsManager::SetExtraLives(3);
    Load(kSmallBoard);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 3);
    // LethalHit returns true when an extra life pays for the hit and false when the hit ends the
    // play. Three lives therefore take three hits, and the fourth, further down, is fatal.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(player()->LethalHit(DeathCause::Caught));
    EXPECT_EQ(gm()->ExtraLives(), 0);
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_EQ(Count("HearhGone"), 3);
    Step(60);
    EXPECT_EQ(Count("HearhGone"), 0) << "the lost-life effects go after 1.5 s";
    EXPECT_FALSE(player()->LethalHit(DeathCause::Caught));
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_EQ(PlayerPrefsManager::GetExtraLives(), 3) << "the stored count is never lowered";
    // A new play takes its lives from the stored count again, which is why spending them must not
    // lower it.
    Load(kSmallBoard);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 3);
}

TEST_F(GameplayManagerTest, ABoardFilesLivesLineSetsThisRunOnly) {
    PlayerPrefsManager::SetExtraLives(1);
    // The line in the file replaces the stored count for this run rather than adding to it: 3
    // lives, not 4.
    Load(std::string("lives 3\n") + kSmallBoard);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 3);
    EXPECT_EQ(PlayerPrefsManager::GetExtraLives(), 1) << "the stored count is not written";
    Load(kSmallBoard);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 1) << "the next run starts with the stored count";
}

TEST_F(GameplayManagerTest, ExtraLivesNeverApplyInPlayersLevelsOrTheTimeChallenge) {
    for (const char* mode : {"player", "time"}) {
        Load(std::string("lives 3\nmode ") + mode + "\n" + kSmallBoard);
        Step(1);
        // The very first hit is fatal although the board asks for three lives.
        EXPECT_FALSE(player()->LethalHit(DeathCause::Caught)) << mode;
        EXPECT_TRUE(gm()->isGameOver) << mode;
    }
}

TEST_F(GameplayManagerTest, PauseFreezesAfterFourTenths) {
    EnsureTemplate("Prefabs/PausePanel");
    Load(kSmallBoard);
    Step(1);
    gm()->ShowPausePanel();
    EXPECT_TRUE(UnderCanvas("PausePanel"));
    // 15 steps and then one more bracket the 0.4 s delay, which is 16 steps. Until then the time
    // scale stays at 1.
    Step(15);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The time scale is shared, so a test that stops it starts it again.
    engine::Time::SetTimeScale(1);
}

TEST_F(GameplayManagerTest, MissingPlayerEndsAPlayersLevelOnly) {
    Load("mode player\nmap\n####\n#  #\n####\n");
    // One step is enough for the missing digger to be noticed.
    Step(1);
    EXPECT_TRUE(gm()->isGameOver);
    Load("map\n####\n#  #\n####\n");
    Step(1);
    EXPECT_FALSE(gm()->isGameOver);
}

TEST_F(GameplayManagerTest, TimeChallengeClockRunsDownToGameOver) {
    Load(std::string("mode time\n") + kSmallBoard);
    EXPECT_FLOAT_EQ(gm()->timeToComplete, 30);
    Step(1190);  // 0.025 per step: 30 units last 1200 steps
    EXPECT_FALSE(gm()->isGameOver);
    // 1190 steps use up 29.75 of the 30 seconds and these 20 bring it to 30.25. The slack on both
    // sides keeps rounding in the summed steps from deciding the result.
    Step(20);
    EXPECT_TRUE(gm()->isGameOver);
}

TEST_F(GameplayManagerTest, ClassicLevelLogsItsDiamonds) {
    // Both signs count: two "*" and one "$" make the three diamonds in the log line.
    Load("map\n######\n#P*$*#\n######\n");
    Step(1);
    EXPECT_TRUE(engine::Log::Contains("Diamentów na scenie: 3"));
}

TEST_F(GameplayManagerTest, DeveloperModeReportsBoardElementsOnTopOfEachOther) {
    Load("map\n#####\n#P.o#\n#####\n");
    // A second stone in the soil's cell, and a HUD object named and tagged like an element.
    engine::Instantiate(engine::Resources::Load("Prefabs/Stone"), {2, 1, 0});
    // It shares the name, tag, sprite and cell of a real stone but hangs under the canvas, so it
    // must be neither marked nor given a checker.
    engine::Object* icon = engine::World::Current().CreateObject("Stone", {2, 1, 0});
    icon->tag = "Stone";
    icon->SetParent(engine::World::Current().Find("Canvas"));
    icon->AddComponent<engine::SpriteRenderer>("Stone");
    // Set before the first step, in which the overlaps are looked for.
    gm()->isDebugMode = true;
    Step(1);
    EXPECT_TRUE(engine::Log::Contains("Obiekty na sobie: Grass i Stone"));
    // Both objects of a pair report the other, so the same overlap is logged in either order.
    EXPECT_TRUE(engine::Log::Contains("Obiekty na sobie: Stone i Grass"));
    const engine::Color red = engine::Color::FromBytes(255, 0, 0, 255);
    const auto colour = [](engine::Object* o) {
        return o->GetComponent<engine::SpriteRenderer>()->color;
    };
    EXPECT_EQ(colour(At("Grass", 2, 1)), red);
    EXPECT_NE(colour(At("Stone", 3, 1)), red) << "a cell of its own";
    EXPECT_NE(colour(icon), red) << "not a board element";
    EXPECT_EQ(icon->GetComponent<OverppingChecker>(), nullptr);
}

TEST_F(GameplayManagerTest, AddScoreRaisesTheStoredHighScore) {
    // The GameManager instance outlives a single test, so the score is started afresh before it is
    // counted.
    GameManager::Instance().NewGame();
    GameManager::Instance().AddScore(5);
    EXPECT_EQ(PlayerPrefsManager::GetHighscore(), 5);
    GameManager::Instance().NewGame();
    GameManager::Instance().AddScore(3);
    // The second game's 3 points stay below the record of 5, so the stored value must not change.
    // The score of 3 rather than 8 shows that NewGame cleared the first game's points.
    EXPECT_EQ(PlayerPrefsManager::GetHighscore(), 5);
    EXPECT_EQ(GameManager::Instance().Score(), 3);
}

}  // namespace

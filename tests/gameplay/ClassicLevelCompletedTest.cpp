/*
 * Shows the classic level's completion panel and checks the stars, texts and stored rating that
 * follow from a local HTTP server's answer. Serve must come before ShowPanel, since it sets the
 * address the panel's request goes to. ShowPanel loads a board, stores the best time, creates the
 * panel and steps until its waiting animation is hidden. The tests then step on, as the stars
 * light over time, and count them with Lit. One test reaches the panel by playing through the gate
 * instead, and the last checks the star rule alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "gameplay/ClassicLevelCompletedPanelManager.h"
#include "gameplay/GameplayManager.h"
#include "online/ServerAddress.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/TestHttpServer.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/FrameServices.h"
#include "support/BoardFixture.h"

namespace {

// Classic level 7 with its completion panel shown against a real local server.
class ClassicLevelCompletedTest : public BoardFixture {
protected:
    ClassicLevelCompletedTest() { shell::InstallFrameServices(world()); }
    // The address set by Serve is kept outside the fixture and would outlast the server it points
    // to.
    ~ClassicLevelCompletedTest() override { online::SetServerBaseUrl(""); }

    // A second call replaces the server, so Requests() afterwards holds what the newest one
    // received.
    void Serve(int status, const std::string& answer) {
        server_ = std::make_unique<TestHttpServer>(status, answer);
        online::SetServerBaseUrl(server_->Url("/krumbel/"));
    }

    // Shows the panel on a level (7 unless given) with the given stored best time and waits for
    // the answer.
    ClassicLevelCompletedPanelManager* ShowPanel(float bestTime, int level = 7) {
        Load("map\n####\n#P #\n####\n", level);
        // A best time of 0 is not written, which leaves the level without a stored time.
        if (bestTime > 0) PlayerPrefsManager::SetBestClassicTime(level, bestTime);
        Step(1);
        engine::Object* o = engine::Instantiate(
            engine::Resources::Load("Prefabs/LevelClassicCompleted"), {}, gm()->canvas.get());
        auto* panel = o->GetComponent<ClassicLevelCompletedPanelManager>();
        Step(1);
        // The answer comes over a real socket and needs real time, so each simulated step is
        // paired with a 2 ms sleep. The limit of 1000 rounds, about two seconds, keeps a missing
        // answer from hanging the test.
        for (int frame = 0; frame < 1000 && panel->getingDataAnimation->activeSelf(); ++frame) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return panel;
    }
    static int Lit(const ClassicLevelCompletedPanelManager& panel) {
        int n = 0;
        for (const auto& star : panel.Stars) n += star->activeSelf();
        return n;
    }
    // Builds the server's list of better times: Records(0) is "[]" and Records(2) holds two equal
    // entries. The tests vary only the number of entries, as the rating depends on that.
    static std::string Records(int n) {
        std::string list = "[";
        for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + "{\"players_times\":12.5}";
        return list + "]";
    }

    std::unique_ptr<TestHttpServer> server_;
};

TEST_F(ClassicLevelCompletedTest, StarsComeFromTheNumberOfBetterTimes) {
    // Ten stars less one per record, but at least one: 3 records give 7 stars, and 12 give 1
    // rather than -2. The best time line is expected only when somebody was faster.
    const struct {
        int records, stars;
        bool bestTimeLine;
    } cases[] = {{0, 10, false}, {1, 9, true}, {3, 7, true}, {9, 1, true}, {12, 1, true}};
    for (const auto& c : cases) {
        Serve(200, Records(c.records));
        ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
        // The stars light one by one, 0.2 s apart.
        Step(8 * c.stars);
        EXPECT_EQ(Lit(*panel), c.stars) << c.records << " records";
        EXPECT_EQ(PlayerPrefsManager::GetStarsForLevel("7"), c.stars) << c.records;
        EXPECT_FALSE(panel->connectionErrorText->activeSelf());
        EXPECT_EQ(panel->yourTimeText->gameObject().activeSelf(), c.bestTimeLine) << c.records;
        if (c.bestTimeLine) {
            EXPECT_EQ(panel->yourTimeText->text, "Your Best time for this level: 42 seconds");
        }
        // A better stored rating is kept, so the 10 stars of the first case would hide the 9 of
        // the second. A fresh store in memory lets every case start unrated.
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    }
    // These are the requests of the last case only, since Serve made a new server for each.
    const auto requests = server_->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].target, "/krumbel/dn_get_starts_for_this_level.php");
    const std::string& body = requests[0].body;
    // Only the end of the body is compared, from the time onwards; the stored 42 goes out as a
    // whole number.
    EXPECT_EQ(body.substr(body.find("&time=")), "&time=42&level=7&name=Player");
}

TEST_F(ClassicLevelCompletedTest, ABoardThatIsNoNumberedLevelIsNeitherRatedNorRecorded) {
    Serve(200, Records(0));
    ClassicLevelCompletedPanelManager* panel = ShowPanel(0, 0);
    // Two seconds, long enough for ten stars at 0.2 s each, so a count of 0 is not just an early
    // look.
    Step(80);
    EXPECT_EQ(Lit(*panel), 0);
    EXPECT_FALSE(engine::Preferences::Current().HasKey("stars_for_level_0"));
    EXPECT_TRUE(server_->Requests().empty()) << "no time is sent for a level that is none";
    EXPECT_FALSE(panel->getingDataAnimation->activeSelf());
    EXPECT_FALSE(panel->connectionErrorText->activeSelf());
}

TEST_F(ClassicLevelCompletedTest, StarsLightOneByOne) {
    Serve(200, "[]");
    ClassicLevelCompletedPanelManager* panel = ShowPanel(30);
    // The count is taken rather than assumed, as some stars may already be lit when ShowPanel
    // returns. It must be below 10 so that there is still one left to light.
    const int first = Lit(*panel);
    ASSERT_GE(first, 1);
    ASSERT_LT(first, 10);
    Step(8);
    EXPECT_EQ(Lit(*panel), first + 1);
}

TEST_F(ClassicLevelCompletedTest, AFailedRequestGivesOneStarAndTheConnectionError) {
    Serve(500, "database down");
    ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
    // Half a second would light two more stars if any were due, so the single star is the final
    // count.
    Step(20);
    EXPECT_EQ(Lit(*panel), 1);
    EXPECT_EQ(PlayerPrefsManager::GetStarsForLevel("7"), 1);
    EXPECT_TRUE(panel->connectionErrorText->activeSelf());
    EXPECT_FALSE(panel->getingDataAnimation->activeSelf());
    EXPECT_FALSE(panel->yourTimeText->gameObject().activeSelf());
}

TEST_F(ClassicLevelCompletedTest, NoServerAtAllCountsAsAFailedRequest) {
    // Nothing listens on port 1 of loopback: the connection is refused.
    online::SetServerBaseUrl("http://127.0.0.1:1/");
    ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
    Step(20);
    EXPECT_EQ(Lit(*panel), 1);
    EXPECT_TRUE(panel->connectionErrorText->activeSelf());
}

TEST_F(ClassicLevelCompletedTest, AnAnswerThatIsNotAListRatesNothing) {
    // The status is 200 but the body is no list. That differs from a failed request: no star is
    // given or stored, and no connection error is shown.
    Serve(200, "<html>maintenance</html>");
    ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
    Step(20);
    EXPECT_EQ(Lit(*panel), 0);
    EXPECT_EQ(PlayerPrefsManager::GetStarsForLevel("7"), 0);
    EXPECT_FALSE(panel->getingDataAnimation->activeSelf());
    EXPECT_FALSE(panel->connectionErrorText->activeSelf());
}

TEST_F(ClassicLevelCompletedTest, ABetterStoredRatingStaysWhileThePanelLightsTheNewOne) {
    // Seven better times give 10 - 7 = 3 stars, fewer than the 8 stored below. The panel shows
    // this play's result while the store keeps the best one.
    Serve(200, Records(7));
    PlayerPrefsManager::SetStarsForLevel("7", 8);
    ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
    Step(40);
    EXPECT_EQ(Lit(*panel), 3);
    EXPECT_EQ(PlayerPrefsManager::GetStarsForLevel("7"), 8);
}

TEST_F(ClassicLevelCompletedTest, EnteringTheGateShowsThePanelWithThePlayTime) {
    Serve(200, "[]");
    PlayerPrefsManager::SetLanguageKey("en");
    Load("goal 0\nmap\n####\n#PG#\n####\n", 7);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return gm()->enteredGate; }, 20));
    // The panel follows the gate after one second, which is 40 steps of 0.025 s.
    Step(40);
    engine::Object* panel = engine::World::Current().Find("LevelClassicCompleted");
    ASSERT_NE(panel, nullptr);
    Step(1);
    engine::Object* title = engine::World::Current().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::ui::UiText>()->text, "Level 7");
    engine::Object* yourTime = engine::World::Current().Find("YourTimeText");
    ASSERT_NE(yourTime, nullptr);
    // The clock stops at the gate, so reading it this much later still gives the time that the
    // panel shows.
    EXPECT_EQ(yourTime->GetComponent<engine::ui::UiText>()->text,
              "Your time: " + gm()->FloatToTime(gm()->TimeElapsedClassic(), "0:00.000"));
    // No world record is known, so its line stays hidden rather than reading 0:00.000.
    EXPECT_EQ(engine::World::Current().Find("WorldRecordText"), nullptr);
}

TEST_F(ClassicLevelCompletedTest, ThePanelSpeaksThePlayersLanguage) {
    Serve(200, Records(2));
    PlayerPrefsManager::SetLanguageKey("pl");
    ClassicLevelCompletedPanelManager* panel = ShowPanel(42);
    // A missing object gives an empty string, so the check fails with a message instead of reading
    // through a null pointer.
    const auto textOf = [](const char* name) {
        engine::Object* o = engine::World::Current().Find(name);
        return o ? o->GetComponent<engine::ui::UiText>()->text : std::string();
    };
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the time after it open.
    EXPECT_EQ(textOf("YourTimeText").rfind("Twój czas: ", 0), 0u) << textOf("YourTimeText");
    ASSERT_NE(panel->yourTimeText, nullptr);
    EXPECT_EQ(panel->yourTimeText->text, "Twój najlepszy czas na tym poziomie: 42 s");
}

TEST(ClassicStarsRuleTest, TenLessOnePerBetterTimeAtLeastOne) {
    // From 9 better times on the result stays at 1: plain subtraction would give 0 for 10 and -490
    // for 500.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 9}, {5, 5}, {9, 1}, {10, 1}, {500, 1}};
    for (auto [better, stars] : cases)
        EXPECT_EQ(ClassicLevelCompletedPanelManager::StarsForBetterTimes(better), stars) << better;
}

}  // namespace

/*
 * Opens the menu's ranking panels by clicks and keys while a real server answers, then checks both
 * the request names the server noted and the text on screen. Tests that need other players'
 * results write them first through Send, and take the noted names away so that later comparisons
 * see only what the panels sent. Waiting is done by stepping frames, in Settle and in the helpers
 * built on it. A panel has to be open before Rows or Top100 can find anything in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/BestPlayersClient.h"
#include "online/ScoresClient.h"
#include "online/StarsClient.h"
#include "platform/core/Camera.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/MenuFixture.h"
#include "shell/ranking/ItemToPopulateBestClassicPlayers.h"
#include "shell/ranking/ItemToPopulatePlayer.h"
#include "shell/ranking/top100ranking.h"
#include "support/RealServer.h"

namespace {

using Requests = std::vector<std::string>;

const std::string kAnn = "ann4other638712345678901234";
const std::string kBob = "bob5other638712345678905678";

// The menu's rankings against the real server: the best players by stars and by score, and the
// top-100 panel of each classic level and of the time challenge.
class RankingPanelsTest : public MenuFixture {
protected:
    void SetUp() override { StartMenu(); }

    // Answers are taken in by running frames, so the wait is handed the fixture's own Step instead
    // of blocking.
    bool Settle(const std::function<bool()>& condition) {
        return StepUntilAnswered([this] { Step(); }, condition);
    }

    void Send(const std::shared_ptr<engine::HttpRequest>& request) {
        EXPECT_TRUE(Settle([&] { return request->IsDone(); }));
        EXPECT_FALSE(request->Failed()) << request->Error();
    }

    // The rows of the best-players list, "place|name|score" each, "*" after the player's own.
    std::vector<std::string> Rows() {
        // Call this only while the best-players panel is open: the list is looked up in the world
        // and used directly.
        std::vector<std::string> rows;
        auto* list = world().FindObjectOfType<ItemToPopulateBestClassicPlayers>();
        for (engine::Object* row : list->gameObject().children()) {
            // A destroyed row can still be among the children, and counting it would mix an
            // earlier list into the present one.
            if (row->IsDestroyed()) continue;
            auto* item = row->GetComponent<ItemToPopulatePlayer>();
            const auto text = [](const engine::Ref<engine::Object>& o) {
                return o->GetComponent<engine::ui::UiText>();
            };
            rows.push_back(
                text(item->placeText)->text + "|" + text(item->nameText)->text + "|" +
                text(item->starsCountText)->text +
                (text(item->nameText)->color == ItemToPopulatePlayer::kPlayerColor ? "*" : ""));
        }
        return rows;
    }

    // True once the loading text is gone, which happens on a failed request as well, so a caller
    // still has to check whether rows or an error came.
    bool ListShown() {
        return Settle([this] { return !Shown("LoadingText"); });
    }

    top100ranking* Top100() { return world().FindObjectOfType<top100ranking>(); }

    // Clicks a level button of the top-100 panel and waits for the list it asks for.
    Requests ChooseLevel(const std::string& button) {
        Click(button);
        Requests sent;
        // Names are gathered as they are taken, since the server hands each over once. If nothing
        // arrives in time, the result stays empty and the caller's comparison fails.
        Settle([&] {
            for (std::string& r : server.TakeRequests()) sent.push_back(std::move(r));
            return !sent.empty();
        });
        // The server notes a request as it answers: a few frames more take the answer in.
        for (int i = 0; i < 20; ++i) {
            // Twenty rounds of a step and a millisecond's sleep give the answer real time to
            // arrive as well as frames to be shown in.
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return sent;
    }

    // A chosen button has its shadow switched off and its image at alpha 0.6. The comparison is
    // exact, so the panel has to set that very float value.
    static bool Chosen(engine::Object* button) {
        return !button->GetComponent<engine::ui::Shadow>()->enabled() &&
               button->GetComponent<engine::ui::UiImage>()->color.a == 0.6f;
    }

    // Built with the fixture object, so it is already there when SetUp starts the menu.
    LocalServer server;
};

TEST_F(RankingPanelsTest, TheBestPlayersByStarsThenByScoreWithThePlayersRowInYellow) {
    Send(online::RequestInsertPlayerStars(kAnn, "Ann", 80));
    Send(online::RequestInsertPlayerStars(kBob, "Bob", 30));
    Send(online::RequestInsertScoreTime(kAnn, "Ann", 1520));
    // Drops the names of the three inserts above, which would otherwise show up in the first
    // comparison.
    server.TakeRequests();
    PlayerPrefsManager::SetStarsForLevel("1", 10);
    PlayerPrefsManager::SetStarsForLevel("2", 7);
    PlayerPrefsManager::SetHighscore(300);

    Click("RankingButton");
    ASSERT_TRUE(ListShown());
    // The insert comes before the query, so the list that returns already holds the player's
    // current total.
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_player_stars.php", "db_get_best_players_stars.php"}));
    // The player's 17 is the 10 stars of level 1 plus the 7 of level 2, which puts the row third,
    // below 80 and 30.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Ann|80", "2|Bob|30", "3|Player|17*"}));
    EXPECT_EQ(Find("ListTitle")->GetComponent<engine::ui::UiText>()->text,
              "Most stars in the classic levels");
    EXPECT_FALSE(Shown("StarsListButton"));
    EXPECT_TRUE(Shown("ScoreListButton"));
    EXPECT_FALSE(Shown("RankingEmptyHint"));

    Click("ScoreListButton");
    ASSERT_TRUE(ListShown());
    Step(2);
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_time_highscore.php", "db_get_best_players_time.php"}));
    // Bob has stars but no time challenge score, so this list has two rows, and the player's 300
    // comes from the stored highscore.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Ann|1520", "2|Player|300*"}));
    EXPECT_TRUE(Shown("StarsListButton"));
    EXPECT_FALSE(Shown("ScoreListButton"));

    // Every opening asks again, for the list chosen last.
    Key(engine::Key::Pause);
    Click("RankingButton");
    ASSERT_TRUE(ListShown());
    Step(2);
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_time_highscore.php", "db_get_best_players_time.php"}));
}

TEST_F(RankingPanelsTest, ADeadServerShowsTheErrorInsteadOfTheList) {
    // Stopped after the menu has started but before the panel opens, so the panel's own request is
    // the one that fails.
    server.Stop();
    Click("RankingButton");
    ASSERT_TRUE(ListShown());
    EXPECT_TRUE(Shown("ErrorConnectingText"));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RankingPanelsTest, TheTop100PanelShowsEachLevelAndTheTimeChallenge) {
    Send(online::RequestInsertScore(kAnn, "Ann", 40, 1));
    Send(online::RequestInsertScore(PlayerPrefsManager::GetPlayerID(), "Player", 55, 1));
    Send(online::RequestInsertScoreTime(kAnn, "Ann", 1520));
    Send(online::RequestInsertScoreTime(PlayerPrefsManager::GetPlayerID(), "Player", 300));
    Click("RankingButton");
    ASSERT_TRUE(ListShown());
    // Clears the seeding requests and those sent by opening the best players, leaving only the
    // top-100 panel's to compare.
    server.TakeRequests();

    // It opens on level 1.
    EXPECT_EQ(ChooseLevel("LevelRankingsButton"), (Requests{"db_get_scores.php"}));
    // The same panel object serves each choice below, so the pointer stays in use until the back
    // key closes the panel.
    top100ranking* top = Top100();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->LevelNo(), 1);
    EXPECT_EQ(Find("RankingTitle")->GetComponent<engine::ui::UiText>()->text, "Level 1");
    // A level ranks the lower value first and writes it as a time: 40 becomes 0:40.0 and stands
    // above 55. The player's own line is wrapped in bold tags and stars.
    EXPECT_EQ(top->text->text, "1. Ann: 0:40.0\n<b>** 2. Player: 0:55.0 **</b>\n");
    EXPECT_TRUE(Chosen(Find("Level1")));
    EXPECT_FALSE(Chosen(Find("Level2")));
    EXPECT_EQ(Find("Level7")->GetComponentInChildren<engine::ui::UiText>()->text, "7");

    // Level 7 has nobody: an empty label and the hint beside it.
    EXPECT_EQ(ChooseLevel("Level7"), (Requests{"db_get_scores.php"}));
    EXPECT_EQ(Find("RankingTitle")->GetComponent<engine::ui::UiText>()->text, "Level 7");
    EXPECT_EQ(top->text->text, "");
    EXPECT_TRUE(Shown("RankingEmptyHint"));
    EXPECT_TRUE(Chosen(Find("Level7")));
    EXPECT_FALSE(Chosen(Find("Level1")));

    EXPECT_EQ(ChooseLevel("TimeChallengeButton"), (Requests{"db_get_scores_time.php"}));
    EXPECT_EQ(top->LevelNo(), 999);
    EXPECT_EQ(Find("RankingTitle")->GetComponent<engine::ui::UiText>()->text,
              "Time Challege Level");
    // Here the higher value leads, 1520 above 300, and is written as a plain number.
    EXPECT_EQ(top->text->text, "1. Ann: 1520\n<b>** 2. Player: 300 **</b>\n");
    EXPECT_TRUE(Chosen(Find("TimeChallengeButton")));

    // The back key closes it, back to the best players.
    Key(engine::Key::Pause);
    EXPECT_EQ(Top100(), nullptr);
    EXPECT_TRUE(Shown("RankingPanel"));
    // Opened once more to try the second way out, the close button.
    ChooseLevel("LevelRankingsButton");
    Click("CloseRankingButton");
    Step();
    EXPECT_EQ(Top100(), nullptr);
}

// A hundred rows scroll by the wheel, a few lines a notch, and by the page keys, from the top to
// the last row.
TEST_F(RankingPanelsTest, TheTop100ListScrollsToItsLastRow) {
    // The viewport is shared by the whole process, so its size is kept here and put back at the
    // end for later tests.
    const int width = engine::Camera::ViewportWidth(), height = engine::Camera::ViewportHeight();
    engine::Camera::SetViewport(1280, 720);
    // A hundred different ids with values 10 to 109, all on level 2, make the list longer than its
    // view.
    for (int i = 0; i < 100; ++i)
        Send(
            online::RequestInsertScore("p" + std::to_string(i) + "x6387123456789", "P", 10 + i, 2));
    Click("RankingButton");
    ASSERT_TRUE(ListShown());
    ChooseLevel("LevelRankingsButton");
    ChooseLevel("Level2");
    auto* list = Top100()->list.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ScrollOffset(), 0);
    ASSERT_GT(list->MaxScrollOffset(), 0);
    list->OnWheel(-1);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->wheelStep);
    // Far more notches than the list needs, to show that the offset stops at its maximum.
    for (int i = 0; i < 200; ++i) list->OnWheel(-1);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    // PageUp and PageDown (the gamepad's shoulders) page the list, whichever button has the
    // focus.
    Key(engine::Key::Down);
    Key(engine::Key::PageUp);
    // The list stood at its end before PageUp, so the distance from the end is the height of one
    // page.
    const float page = list->MaxScrollOffset() - list->ScrollOffset();
    EXPECT_GT(page, 300);
    Key(engine::Key::PageDown);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    // A new list starts at its top.
    ChooseLevel("Level1");
    EXPECT_EQ(list->ScrollOffset(), 0);
    engine::Camera::SetViewport(width, height);
}

}  // namespace

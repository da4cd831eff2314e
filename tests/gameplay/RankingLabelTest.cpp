/*
 * Shows the panels that end a play and checks their ranking labels on both sides: the request
 * names the server recorded and the text the player reads. A test stores the player's best result
 * and, where needed, other players' rows, loads a board, then lets ShowLabel open the panel and
 * wait for the label to finish. Requests sent as preparation have to be taken from the server
 * before the label appears, or they would be counted as the label's own. The star tests go on to
 * compare the completion panel's lit stars with the place printed in the label.
 */
#include <gtest/gtest.h>

#include "gameplay/ClassicLevelCompletedPanelManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GetPlayerLevelRankingScores.h"
#include "gameplay/GetRankingScores.h"
#include "gameplay/RankingText.h"
#include "online/BoardsClient.h"
#include "online/PlayerIdentity.h"
#include "online/ScoresClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextMarkup.h"
#include "settings/PlayerPrefsManager.h"
#include "support/OnlineBoardFixture.h"

namespace {

using Requests = std::vector<std::string>;

const std::string kAnn = "ann4other638712345678901234";
// There is no mode line, so loading it alone plays a classic level. Tests for other modes put
// "mode time" or "mode player" in front, because settings have to stand before the map line.
const char* const kBoard = "map\n####\n#P #\n####\n";

// The ranking labels of the panels that end a play, against the real server: what they report
// and ask for in each mode, and what they show.
class RankingLabelTest : public OnlineBoardFixture {
protected:
    // GameManager outlives a test, so a level id set by PlayersLevel would otherwise carry over
    // into the next one.
    ~RankingLabelTest() override { GameManager::Instance().playerChallengeLevelId = 0; }

    // The panel over a board of the mode; the label's routine run to its end.
    template <class Label>
    Label* ShowLabel(const std::string& panel) {
        Step();
        Label* label = Show(panel)->GetComponentInChildren<Label>();
        EXPECT_NE(label, nullptr) << panel;
        if (!label) return nullptr;
        Step();
        // The name field becomes active when a ranking has arrived, even an empty one. The
        // download error and the testing notice come without the field, so they have to be
        // recognised by their text, or the wait would run out in those cases.
        EXPECT_TRUE(Settle([label] {
            const std::string& t = label->text->text;
            return label->EnterNameField->activeSelf() || t == ranking::kDownloadError ||
                   t == ranking::kNotDuringTesting;
        })) << label->text->text;
        // The label's last request is done once its text is there.
        Step(2);
        return label;
    }

    // A board of Ann's on the server, the players' level being played.
    int PlayersLevel() {
        // A reply that holds no id becomes 0, which the check below reports as a failure. The
        // request goes to the same server the label uses, so callers take the recorded requests
        // after this call.
        const int id = online::ReadNewBoardId(Answer(online::RequestNewBoardId(kAnn))).value_or(0);
        EXPECT_GT(id, 0);
        GameManager::Instance().playerChallengeLevelId = id;
        return id;
    }

    // The player's own id, as the client holds it. Rows in the server's list carry its pseudonym
    // instead, so a search in a reply has to go through online::Pseudonym.
    std::string Me() const { return PlayerPrefsManager::GetPlayerID(); }
};

// Ann's 40 s beats the player's 55 s, so the player comes second and is the row set in bold
// between asterisks. The player has chosen no name and appears as "Player".
TEST_F(RankingLabelTest, AClassicLevelReportsTheBestTimeThenShowsTheRowsAroundThePlayer) {
    Answer(online::RequestInsertScore(kAnn, "Ann", 40, 3));
    server.TakeRequests();
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    // The score goes out before the list is asked for, which is why the list that comes back
    // already holds the player's row.
    EXPECT_EQ(server.TakeRequests(), (Requests{"db_insert_score.php", "db_get_scores.php"}));
    EXPECT_EQ(label->text->text, "1. Ann: 0:40.0\n** <b>2. Player: 0:55.0</b> **\n");
    EXPECT_TRUE(label->EnterNameField->activeSelf());
    EXPECT_FALSE(label->emptyListHint->activeSelf());
    // The report is the player's row on the server.
    EXPECT_NE(Answer(online::RequestTopScores(3)).find(online::Pseudonym(Me()) + "|Player|55#"),
              std::string::npos);
}

TEST_F(RankingLabelTest, WithoutABestTimeOnlyTheListIsAskedForAndAnEmptyOneShowsTheHint) {
    Load(kBoard, 4);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    EXPECT_EQ(server.TakeRequests(), (Requests{"db_get_scores.php"}));
    // An empty text is neither of the two messages ShowLabel accepts, so it must have ended on the
    // name field: a player can enter a name even when the list has no rows.
    EXPECT_EQ(label->text->text, "");
    EXPECT_TRUE(label->emptyListHint->activeSelf());
}

// Here the larger number wins: 1520 stands above 300, the reverse of the timed levels. The scores
// are printed as plain numbers, not as minutes and seconds.
TEST_F(RankingLabelTest, TheTimeChallengeReportsTheHighScoreAndShowsScoresAsTheyCome) {
    Answer(online::RequestInsertScoreTime(kAnn, "Ann", 1520));
    server.TakeRequests();
    PlayerPrefsManager::SetHighscore(300);
    Load("mode time\n" + std::string(kBoard));
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_score_time.php", "db_get_scores_time.php"}));
    EXPECT_EQ(label->text->text, "1. Ann: 1520\n** <b>2. Player: 300</b> **\n");
}

TEST_F(RankingLabelTest, APlayersLevelReportsTimeAndCompletionThenShowsItsRanking) {
    Load("mode player\n" + std::string(kBoard));
    const int id = PlayersLevel();
    Answer(online::RequestInsertScorePlayerChallenge(kAnn, "Ann", 12.5f, id));
    server.TakeRequests();
    // The best time is kept under the board's server id, so it can be stored only once
    // PlayersLevel has returned one. 83.45 s is 1 minute and 23.45 s, shown with one decimal as
    // 1:23.4.
    PlayerPrefsManager::SetBestPlayerTime(id, 83.45f);
    auto* label = ShowLabel<GetPlayerLevelRankingScores>("Prefabs/PlayerLevelCompleted");
    EXPECT_EQ(server.TakeRequests(), (Requests{"db_insert_score_player_challenge.php",
                                               "db_increment_player_challenge_completed.php",
                                               "db_get_scores_player_challenge.php"}));
    EXPECT_EQ(label->text->text, "1. Ann: 0:12.5\n** <b>2. Player: 1:23.4</b> **\n");
    // The board belongs to Ann, so its completion count is read from her list of boards.
    // PlayersLevel made a single board, hence the one entry; the count of 1 comes from the
    // increment request sent by the label.
    const auto boards = online::ReadUserBoards(Answer(online::RequestUserBoards(kAnn)));
    ASSERT_TRUE(boards && boards->size() == 1);
    EXPECT_EQ(boards->at(0).finished_count, 1);
}

// With no best time stored for this id, neither a score nor a completion is reported, and Ann's
// row stands alone without any bold one.
TEST_F(RankingLabelTest, APlayersLevelWithoutATimeOfThePlayersAsksForItsListOnly) {
    Load("mode player\n" + std::string(kBoard));
    const int id = PlayersLevel();
    Answer(online::RequestInsertScorePlayerChallenge(kAnn, "Ann", 12.5f, id));
    server.TakeRequests();
    auto* label = ShowLabel<GetPlayerLevelRankingScores>("Prefabs/PlayerLevelGameOver");
    EXPECT_EQ(server.TakeRequests(), (Requests{"db_get_scores_player_challenge.php"}));
    EXPECT_EQ(label->text->text, "1. Ann: 0:12.5\n");
}

TEST_F(RankingLabelTest, ATestDriveHasNoRankingAndSendsNothing) {
    Load("mode player\n" + std::string(kBoard));
    PlayersLevel();
    server.TakeRequests();
    GameManager::Instance().isTestDrive = true;
    auto* label = ShowLabel<GetPlayerLevelRankingScores>("Prefabs/PlayerLevelGameOver");
    // The flag lives in the shared GameManager and the fixture's destructor does not clear it.
    // Clearing it before the extra steps below also shows that the label has not merely put its
    // requests off until the test drive ends.
    GameManager::Instance().isTestDrive = false;
    EXPECT_EQ(label->text->text, "Ranking not available during testing");
    EXPECT_FALSE(label->EnterNameField->activeSelf());
    Step(20);
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(RankingLabelTest, ADeadServerShowsTheDownloadError) {
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    // The server stops after the board is loaded and before the panel opens, so the label's own
    // requests are the ones that fail. The stored best time gives it something to report as well
    // as a list to fetch.
    server.Stop();
    auto* label = ShowLabel<GetRankingScores>("Prefabs/LevelClassicCompleted");
    EXPECT_EQ(label->text->text, "Download error.... Check your internet connection!");
    EXPECT_FALSE(label->EnterNameField->activeSelf());
}

// Saving a name in the field below the ranking reports it and shows the ranking under it.
TEST_F(RankingLabelTest, ANameSavedBelowTheRankingShowsInItAtOnce) {
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    // Opening the panel has already reported the score once under the default name; those requests
    // are dropped so that the check below sees just what saving the name sends.
    server.TakeRequests();
    auto* field = label->EnterNameField->GetComponent<engine::ui::InputField>();
    field->SetText("Zed 9");
    field->gameObject().GetComponentInChildren<engine::ui::Button>()->OnPointerClick();
    // The field is still active from the first ranking, so waiting for it to be active straight
    // away would succeed at once. It has to be seen to disappear first, then to come back with the
    // new list.
    EXPECT_TRUE(Settle([label] { return !label->EnterNameField->activeSelf(); }));
    EXPECT_TRUE(Settle([label] { return label->EnterNameField->activeSelf(); }));
    Step(2);
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_player_stars.php", "db_insert_score.php", "db_get_scores.php"}));
    // The server already held this player's row as "Player". A single row under the new name shows
    // that the second report replaced it instead of adding another.
    EXPECT_EQ(label->text->text, "** <b>1. Zed 9: 0:55.0</b> **\n");
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Zed 9");
}

// A name with bold markup of its own shows it as written: only the player's row is bold.
TEST_F(RankingLabelTest, NoOtherNameCanPassForThePlayersRow) {
    // Both names try to open or close bold text themselves. The label swaps their "<" for the
    // look-alike character U+2039, so the markup parser finds no tag in them, while ">" stays as
    // it is.
    Answer(online::RequestInsertScore(kAnn, "x</b> ** <b>Me", 40, 3));
    Answer(online::RequestInsertScore("bob5other6387123456789012", "<b>Bob", 50, 3));
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    std::vector<std::string> bold;
    // Parsing the text as the screen does finds what is really drawn bold, which a search for tags
    // in the raw string would not prove. With 40 s and 50 s ahead of it, the player's 55 s is in
    // third place.
    for (const auto& run : engine::ui::ParseMarkup(label->text->text))
        if (run.bold) bold.push_back(run.text);
    EXPECT_EQ(bold, std::vector<std::string>{"3. Player: 0:55.0"}) << label->text->text;
    EXPECT_NE(label->text->text.find("1. x\u2039/b> ** \u2039b>Me: 0:40.0"), std::string::npos);
}

// The completion panel asks for its stars and its ranking label reports the same best time,
// neither waiting for the other: the stars are 11 less the place the label shows.
class StarsAndPlaceTest : public RankingLabelTest, public ::testing::WithParamInterface<float> {
protected:
    static int Lit(const ClassicLevelCompletedPanelManager& panel) {
        int n = 0;
        // An inactive star adds 0 and an active one adds 1.
        for (const auto& star : panel.Stars) n += star->activeSelf();
        return n;
    }
};

// Against 40, 55 and 90 s, a time of 12 s is first and earns 10 stars, 40 s comes second after
// Ann's equal time and earns 9, 60 s is third with 8, and 95 s is fourth with 7.
TEST_P(StarsAndPlaceTest, TheStarsMatchThePlaceInTheList) {
    for (const auto& [uid, time] : {std::pair{kAnn, 40.0f},
                                    {"bob5other638712345678905678", 55.0f},
                                    {"cy6other6387123456789056789", 90.0f}})
        Answer(online::RequestInsertScore(uid, "Other", time, 3));
    PlayerPrefsManager::SetBestClassicTime(3, GetParam());
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/LevelClassicCompleted");
    auto* panel = engine::FindObjectOfType<ClassicLevelCompletedPanelManager>();
    // The stars light 0.2 s apart.
    Step(100);
    const std::string& text = label->text->text;
    const size_t own = text.find("** <b>");
    ASSERT_NE(own, std::string::npos) << text;
    // The marker is six characters long, so the number starts right behind it and stoi stops at
    // the full stop. The assertion above is needed because adding 6 to npos would wrap round to a
    // wrong position.
    const int place = std::stoi(text.substr(own + 6));
    EXPECT_EQ(Lit(*panel), 11 - place) << text;
    EXPECT_EQ(PlayerPrefsManager::GetStarsForLevel("3"), 11 - place);
}

// Faster than all, tying Ann (who was there first), between, and last.
INSTANTIATE_TEST_SUITE_P(BestTimes, StarsAndPlaceTest,
                         ::testing::Values(12.0f, 40.0f, 60.0f, 95.0f));

// Alone on a server with par times (the embedded one), a player earns ten stars only below the
// solution's time, and the pars show around them.
class ParServerTest : public OnlineBoardFixture {
protected:
    // The argument asks the fixture for the server that has par times.
    ParServerTest() : OnlineBoardFixture(true) {}
};

TEST_F(ParServerTest, ALonePlayerRanksAmongThePars) {
    // One second is faster than every par on the level, so the player should be first and get all
    // ten stars.
    PlayerPrefsManager::SetBestClassicTime(1, 1);
    Load(kBoard, 1);
    Step();
    Show("Prefabs/LevelClassicCompleted");
    auto* panel = engine::FindObjectOfType<ClassicLevelCompletedPanelManager>();
    auto* label = engine::FindObjectOfType<GetRankingScores>();
    ASSERT_TRUE(Settle([label] { return label->EnterNameField->activeSelf(); }));
    Step(100);
    int lit = 0;
    for (const auto& star : panel->Stars) lit += star->activeSelf();
    EXPECT_EQ(lit, 10);
    EXPECT_EQ(label->text->text.substr(0, 6), "** <b>");
    // The pars follow the player in falling order of stars: place 2 holds the par for 10 and place
    // 6 the par for 6, so in both rows place and stars add up to 12.
    EXPECT_NE(label->text->text.find("2. Par 10\u2605: "), std::string::npos) << label->text->text;
    EXPECT_NE(label->text->text.find("6. Par 6\u2605: "), std::string::npos) << label->text->text;
}

}  // namespace

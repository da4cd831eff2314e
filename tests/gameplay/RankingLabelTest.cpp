#include <gtest/gtest.h>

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
const char* const kBoard = "map\n####\n#P #\n####\n";

// The ranking labels of the panels that end a play, against the real server: what they report
// and ask for in each mode, and what they show.
class RankingLabelTest : public OnlineBoardFixture {
protected:
    ~RankingLabelTest() override { GameManager::Instance().playerChallengeLevelId = 0; }

    // The panel over a board of the mode; the label's routine run to its end.
    template <class Label>
    Label* ShowLabel(const std::string& panel) {
        Step();
        Label* label = Show(panel)->GetComponentInChildren<Label>();
        EXPECT_NE(label, nullptr) << panel;
        if (!label) return nullptr;
        Step();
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
        const int id = online::ReadNewBoardId(Answer(online::RequestNewBoardId(kAnn))).value_or(0);
        EXPECT_GT(id, 0);
        GameManager::Instance().playerChallengeLevelId = id;
        return id;
    }

    std::string Me() const { return PlayerPrefsManager::GetPlayerID(); }
};

TEST_F(RankingLabelTest, AClassicLevelReportsTheBestTimeThenShowsTheRowsAroundThePlayer) {
    Answer(online::RequestInsertScore(kAnn, "Ann", 40, 3));
    server.TakeRequests();
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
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
    EXPECT_EQ(label->text->text, "");
    EXPECT_TRUE(label->emptyListHint->activeSelf());
}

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
    PlayerPrefsManager::SetBestPlayerTime(id, 83.45f);
    auto* label = ShowLabel<GetPlayerLevelRankingScores>("Prefabs/PlayerLevelCompleted");
    EXPECT_EQ(server.TakeRequests(), (Requests{"db_insert_score_player_challenge.php",
                                               "db_increment_player_challenge_completed.php",
                                               "db_get_scores_player_challenge.php"}));
    EXPECT_EQ(label->text->text, "1. Ann: 0:12.5\n** <b>2. Player: 1:23.4</b> **\n");
    const auto boards = online::ReadUserBoards(Answer(online::RequestUserBoards(kAnn)));
    ASSERT_TRUE(boards && boards->size() == 1);
    EXPECT_EQ(boards->at(0).finished_count, 1);
}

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
    GameManager::Instance().isTestDrive = false;
    EXPECT_EQ(label->text->text, "Ranking not available during testing");
    EXPECT_FALSE(label->EnterNameField->activeSelf());
    Step(20);
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(RankingLabelTest, ADeadServerShowsTheDownloadError) {
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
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
    server.TakeRequests();
    auto* field = label->EnterNameField->GetComponent<engine::ui::InputField>();
    field->SetText("Zed 9");
    field->gameObject().GetComponentInChildren<engine::ui::Button>()->OnPointerClick();
    EXPECT_TRUE(Settle([label] { return !label->EnterNameField->activeSelf(); }));
    EXPECT_TRUE(Settle([label] { return label->EnterNameField->activeSelf(); }));
    Step(2);
    EXPECT_EQ(server.TakeRequests(),
              (Requests{"db_insert_player_stars.php", "db_insert_score.php", "db_get_scores.php"}));
    EXPECT_EQ(label->text->text, "** <b>1. Zed 9: 0:55.0</b> **\n");
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Zed 9");
}

// A name with bold markup of its own shows it as written: only the player's row is bold.
TEST_F(RankingLabelTest, NoOtherNameCanPassForThePlayersRow) {
    Answer(online::RequestInsertScore(kAnn, "x</b> ** <b>Me", 40, 3));
    Answer(online::RequestInsertScore("bob5other6387123456789012", "<b>Bob", 50, 3));
    PlayerPrefsManager::SetBestClassicTime(3, 55);
    Load(kBoard, 3);
    auto* label = ShowLabel<GetRankingScores>("Prefabs/GameOverPanel");
    std::vector<std::string> bold;
    for (const auto& run : engine::ui::ParseMarkup(label->text->text))
        if (run.bold) bold.push_back(run.text);
    EXPECT_EQ(bold, std::vector<std::string>{"3. Player: 0:55.0"}) << label->text->text;
    EXPECT_NE(label->text->text.find("1. x\u2039/b> ** \u2039b>Me: 0:40.0"), std::string::npos);
}

}  // namespace

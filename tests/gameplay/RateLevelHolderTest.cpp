/*
 * Clicks the rating stars on the panels of a players' level and checks the colours drawn, the
 * requests sent and the rating the server then holds. SetUp creates a board owned by Ann and makes
 * it the current level, which has to happen before Holder opens a panel. Click then presses a
 * star, and Rating reads the result back through Ann's list of boards.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/RateLevelHolder.h"
#include "online/BoardsClient.h"
#include "platform/ui/UiImage.h"
#include "support/OnlineBoardFixture.h"

namespace {

const std::string kAnn = "ann4other638712345678901234";

// The rating stars of a players' level's panels against the real server.
class RateLevelHolderTest : public OnlineBoardFixture {
protected:
    void SetUp() override {
        Load("mode player\nmap\n####\n#P #\n####\n");
        board = online::ReadNewBoardId(Answer(online::RequestNewBoardId(kAnn))).value_or(0);
        ASSERT_GT(board, 0);
        GameManager::Instance().playerChallengeLevelId = board;
        Step();
    }
    // Both values sit in the shared GameManager and would change the behaviour of later tests if
    // they were left set.
    ~RateLevelHolderTest() override {
        GameManager::Instance().playerChallengeLevelId = 0;
        GameManager::Instance().isTestDrive = false;
    }

    RateLevelHolder* Holder(const std::string& panel) {
        engine::Object* o = Show(panel);
        Step(2);
        // Whatever else the panel sends (its ranking) is done before the stars are clicked.
        Settle([] { return false; }, 100);
        server.TakeRequests();
        // The search also finds a holder that is switched off, which the test drive case relies
        // on.
        return o->GetComponentInChildren<RateLevelHolder>();
    }

    // Stars count from 1, so star 3 is index 2. A star outside the row makes at() throw instead of
    // reading past the end.
    void Click(RateLevelHolder* holder, int star) {
        holder->rateStars.at(size_t(star - 1))
            ->GetComponent<engine::ui::Button>()
            ->OnPointerClick();
        Step();
    }

    // The stars drawn yellow, as a string of Y and W from the first star.
    static std::string Colours(const RateLevelHolder& holder) {
        std::string out;
        for (const auto& star : holder.rateStars) {
            const engine::Color c = star->GetComponent<engine::ui::UiImage>()->color;
            // A colour that matches neither exactly becomes a question mark, so a half-changed
            // star fails the comparison.
            out += c == holder.colorYellow ? 'Y' : c == holder.colorWhite ? 'W' : '?';
        }
        return out;
    }

    double Rating() {
        const auto boards = online::ReadUserBoards(Answer(online::RequestUserBoards(kAnn)));
        // -1 stands for an unreadable reply or an empty list and cannot be confused with a clicked
        // rating of 1 to 5.
        return boards && !boards->empty() ? boards->at(0).rating : -1;
    }

    // This hides the fixture's own Settle, so tests that want its result have to call it as
    // OnlineBoardFixture::Settle. The short sleep lets real time pass for requests still under
    // way, and running out of frames is not reported.
    void Settle(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int board = 0;
};

TEST_F(RateLevelHolderTest, ThreeThenFiveThenTwoSendsThreeRatingsAndLightsTwoStars) {
    RateLevelHolder* holder = Holder("Prefabs/PlayerLevelCompleted");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Colours(*holder), "WWWWW");
    Click(holder, 3);
    EXPECT_EQ(Colours(*holder), "YYYWW");
    Click(holder, 5);
    EXPECT_EQ(Colours(*holder), "YYYYY");
    Click(holder, 2);
    EXPECT_EQ(Colours(*holder), "YYWWW");
    std::vector<std::string> sent;
    EXPECT_TRUE(OnlineBoardFixture::Settle([&] {
        // Taking the requests empties the server's record, so they are gathered over several
        // rounds until three have arrived.
        for (std::string& r : server.TakeRequests()) sent.push_back(std::move(r));
        return sent.size() >= 3;
    }));
    EXPECT_EQ(sent, std::vector<std::string>(3, "db_rate_player_challenge_level.php"));
    // One rating a player: the last one stands.
    EXPECT_EQ(Rating(), 2);
}

TEST_F(RateLevelHolderTest, ThePausePanelRatesTheLevelBeingPlayed) {
    RateLevelHolder* holder = Holder("Prefabs/PausePanelPlayerLevel");
    ASSERT_NE(holder, nullptr);
    Click(holder, 4);
    EXPECT_EQ(Colours(*holder), "YYYYW");
    // The click returns before the server has necessarily stored the rating, so it is asked for
    // again until it reads 4.
    EXPECT_TRUE(OnlineBoardFixture::Settle([this] { return Rating() == 4; }));
}

TEST_F(RateLevelHolderTest, ATestDriveShowsNoStars) {
    // The flag has to be set before the panel opens, as the holder is expected to be hidden by the
    // time it is looked at.
    GameManager::Instance().isTestDrive = true;
    RateLevelHolder* holder = Holder("Prefabs/PausePanelPlayerLevel");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->gameObject().activeSelf());
}

}  // namespace

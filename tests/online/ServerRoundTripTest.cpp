/*
 * Runs the client's requests against a real server and reads the replies with the client's own
 * readers, so both ends must agree on formats and rules. The helpers chain a request, its awaited
 * answer and the matching reader, and the tests then compare plain values. Boards are followed
 * from creation through saving, testing and publishing to deletion, with a second player showing
 * what is refused. Scores, stars and ratings are sent for both players, so that order, place and
 * ownership can be checked. The last test stops the server and expects an ordinary failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/board/ClassicLevels.h"
#include "level/BoardText.h"
#include "online/BestPlayersClient.h"
#include "online/BoardsClient.h"
#include "online/PlayerIdentity.h"
#include "online/RatingClient.h"
#include "online/ScoresClient.h"
#include "online/StarsClient.h"
#include "settings/PlayerPrefsManager.h"
#include "support/RealServer.h"

namespace {

using namespace online;

// Every request of the client against the game's own server, read back with the client's own
// answer readers. "me" is this installation; "other" is a second player.
class ServerRoundTripTest : public RealServerTest {
protected:
    void SetUp() override {
        RealServerTest::SetUp();
        me = PlayerPrefsManager::GetPlayerID();
    }

    // An unreadable answer is recorded as a failure and yields 0. ASSERT_TRUE is no choice here,
    // because it returns without a value and so works only in void functions.
    int NewBoard(const std::string& uid) {
        const auto id = ReadNewBoardId(Answer(RequestNewBoardId(uid)));
        EXPECT_TRUE(id);
        return id.value_or(0);
    }

    // The save as the editor sends it: clear, one insert per element in order, update.
    void Save(int board, const std::string& uid, const std::vector<LoadedElements>& elements,
              int diamonds) {
        // Inserts add to what the board holds, so without the clear a second save would leave the
        // first one's elements in place.
        Answer(RequestClearBoardElements(board, uid));
        // Answer returns the reply's text, so each insert is complete before the next is sent, and
        // the stored order follows the list.
        for (const LoadedElements& e : elements)
            Answer(
                RequestInsertBoardElement(board, e.block_id, e.posX, e.posY, e.special_value, uid));
        Answer(RequestUpdateBoardInfo(board, diamonds, uid));
    }

    // An unreadable answer looks like an empty board here, so tests assert the size before they
    // index into the result.
    std::vector<LoadedElements> Elements(int board) {
        return ReadLoadedElements(Answer(RequestAllBoardElements(board)))
            .value_or(std::vector<LoadedElements>{});
    }

    std::vector<Values> MyBoards(const std::string& uid) {
        return ReadUserBoards(Answer(RequestUserBoards(uid))).value_or(std::vector<Values>{});
    }

    // With 0 for the last argument the list covers all published boards; with a board's id it is
    // narrowed to that one.
    std::vector<Values> Published(const std::string& order, int only) {
        return ReadAllBoards(Answer(RequestAllBoards(order, only))).value_or(std::vector<Values>{});
    }

    std::string me;
    const std::string other = "zz9otherPlayer638712345678901";
};

TEST_F(ServerRoundTripTest, ABoardIsSavedLoadedAndItsGoalRead) {
    const int board = NewBoard(me);
    ASSERT_GT(board, 0);
    // Until something is saved into it, the same empty board is given out again.
    EXPECT_EQ(NewBoard(me), board);
    // A fence at column 4, row -2 opening at 12; a stone's special value is not sent.
    Save(board, me, {{1, 0, 1, 1}, {8, 12, 4, -2}, {4, 5, 3, 0}}, 9);
    EXPECT_NE(NewBoard(me), board);

    const auto elements = Elements(board);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].block_id, 1);
    EXPECT_EQ(elements[1].block_id, 8);
    EXPECT_EQ(elements[1].special_value, 12);
    EXPECT_EQ(elements[1].posX, 4);
    EXPECT_EQ(elements[1].posY, -2);
    EXPECT_EQ(elements[2].block_id, 4);
    // The save passed 5 for the stone, but the insert request leaves out the special value of
    // block 4, so the server is left with 0.
    EXPECT_EQ(elements[2].special_value, 0);
    EXPECT_EQ(elements[2].posX, 3);

    // A blank answer counts as read and leaves the goal untouched, so starting at 0 makes sure the
    // 9 really came from the server.
    int goal = 0;
    EXPECT_TRUE(ReadDiamondsToComplete(Answer(RequestDiamondsToComplete(board)), goal));
    EXPECT_EQ(goal, 9);

    // A second save replaces the first entirely.
    Save(board, me, {{2, 0, 7, 7}}, 3);
    ASSERT_EQ(Elements(board).size(), 1u);
    EXPECT_EQ(Elements(board)[0].block_id, 2);
}

// A level goes to the server and back through the level's own codec: the same elements in the
// same order, the fences with their counts, and its goal.
TEST_F(ServerRoundTripTest, AClassicLevelIsStoredAndReadBackAsTheSameLevel) {
    std::string error;
    const auto classic =
        level::ReadBoardText(content::ClassicLevelTexts().at(17), "17.board", error);
    ASSERT_TRUE(classic) << error;
    // The chosen level must contain a fence, or the round trip would say nothing about stored
    // counts.
    ASSERT_GT(classic->Count(level::Kind::Fence), 0);
    // This works only for a level whose kinds all have a record id; lava or a static diamond would
    // make the conversion fail.
    const auto records = level::ToRecords(*classic, error);
    ASSERT_TRUE(records) << error;
    const int board = NewBoard(me);
    Save(board, me, *records, classic->goal);

    const auto back = ReadBoardLevel(Answer(RequestAllBoardElements(board)));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->skipped.empty());
    // Elements are compared instead of whole levels because the records carry no goal; that comes
    // back through a request of its own below.
    EXPECT_EQ(back->level.Elements(), classic->Elements());
    int goal = 0;
    EXPECT_TRUE(ReadDiamondsToComplete(Answer(RequestDiamondsToComplete(board)), goal));
    EXPECT_EQ(goal, classic->goal);
}

TEST_F(ServerRoundTripTest, ASaveOfAThousandElementsKeepsOneConnection) {
    const int board = NewBoard(me);
    std::vector<LoadedElements> elements;
    // The elements fill 25 rows of 40 cells without using a cell twice. Every third is a fence
    // opening at 7 and the rest are soil: number 41 is soil at column 1, row -1, and number 999 a
    // fence at column 39, row -24.
    for (int i = 0; i < 1000; ++i)
        elements.push_back(
            {i % 3 == 0 ? 8 : 3, i % 3 == 0 ? 7 : 0, float(i % 40), float(-(i / 40))});
    // The counter belongs to the client shared by the whole process, so only its growth during the
    // save means anything.
    const long connectionsBefore = engine::HttpClient::Instance().ConnectionsOpened();
    Save(board, me, elements, 21);
    // The save makes 1002 requests: the clear, a thousand inserts and the update. Two new
    // connections are tolerated for all of them.
    EXPECT_LE(engine::HttpClient::Instance().ConnectionsOpened() - connectionsBefore, 2);

    const auto stored = Elements(board);
    ASSERT_EQ(stored.size(), 1000u);
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].block_id, elements[i].block_id) << i;
        EXPECT_EQ(stored[i].special_value, elements[i].special_value) << i;
        EXPECT_EQ(stored[i].posX, elements[i].posX) << i;
        EXPECT_EQ(stored[i].posY, elements[i].posY) << i;
    }
    int goal = 0;
    EXPECT_TRUE(ReadDiamondsToComplete(Answer(RequestDiamondsToComplete(board)), goal));
    EXPECT_EQ(goal, 21);
}

TEST_F(ServerRoundTripTest, ASaveOfAnotherPlayersBoardFailsAndLeavesItWhole) {
    const int board = NewBoard(other);
    Save(board, other, {{1, 0, 0, 0}}, 2);
    // Every request of the save is refused, also those sent after the first refusal.
    for (const auto& request :
         {RequestClearBoardElements(board, me), RequestInsertBoardElement(board, 2, 5, 5, 0, me),
          RequestUpdateBoardInfo(board, 9, me)}) {
        // Await is used with the request object at hand because a refusal is the expected outcome
        // here. The braced list creates all three requests before the loop waits for the first, so
        // none depends on the outcome of another.
        ASSERT_TRUE(Await(request));
        EXPECT_TRUE(request->Failed()) << request->Text();
    }
    // The refused save would have left block 2 and a goal of 9; the owner's block 1 and goal of 2
    // must still be there.
    ASSERT_EQ(Elements(board).size(), 1u);
    EXPECT_EQ(Elements(board)[0].block_id, 1);
    int goal = 0;
    EXPECT_TRUE(ReadDiamondsToComplete(Answer(RequestDiamondsToComplete(board)), goal));
    EXPECT_EQ(goal, 2);
}

TEST_F(ServerRoundTripTest, OwnBoardsAreListedTestedPublishedAndDeleted) {
    const int older = NewBoard(me);
    Save(older, me, {{3, 0, 0, 0}}, 1);
    // The save into the older board matters: an unsaved board would be handed out again and both
    // names would mean the same one.
    const int board = NewBoard(me);
    // This board belongs to the other player and must not turn up in the list read below.
    NewBoard(other);
    Save(board, me, {{1, 0, 0, 0}, {9, 0, 2, 0}}, 4);

    auto mine = MyBoards(me);
    ASSERT_EQ(mine.size(), 2u);
    // Newest first, each with the author's pseudonym and the saved goal.
    EXPECT_EQ(mine[0].id, board);
    EXPECT_EQ(mine[1].id, older);
    // The server lists the author's pseudonym and not the raw identifier, so IsOwnUid has to
    // recognise that form.
    EXPECT_EQ(mine[0].uid, Pseudonym(me));
    EXPECT_TRUE(IsOwnUid(mine[0].uid));
    EXPECT_EQ(mine[0].diamods_to_complete, 4);
    EXPECT_GT(mine[0].creation_date, 1'700'000'000);
    EXPECT_EQ(mine[0].tested, 0);
    EXPECT_EQ(mine[0].is_alive, 0);
    EXPECT_TRUE(Published("publish_date", 0).empty());

    Answer(RequestMakePlayerLevelTested(board, me));
    Answer(RequestPublishUserLevel(board, me));
    mine = MyBoards(me);
    EXPECT_EQ(mine[0].tested, 1);
    EXPECT_EQ(mine[0].is_alive, 1);
    EXPECT_GT(mine[0].publish_date, 0);

    const auto all = Published("publish_date", 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, board);
    EXPECT_EQ(Published("rating", board).size(), 1u);
    // The older board was not published, so asking for it by its id does not bring it into the
    // public list.
    EXPECT_TRUE(Published("rating", older).empty());

    // Another player's delete is refused and changes nothing; the author's removes the board.
    const auto foreign = RequestDeleteUserLevel(board, other);
    ASSERT_TRUE(Await(foreign));
    EXPECT_TRUE(foreign->Failed());
    EXPECT_EQ(MyBoards(me).size(), 2u);
    EXPECT_FALSE(Answer(RequestDeleteUserLevel(board, me)).empty());
    ASSERT_EQ(MyBoards(me).size(), 1u);
    EXPECT_EQ(MyBoards(me)[0].id, older);
}

TEST_F(ServerRoundTripTest, RatingsAndCompletionsShowInTheBoardList) {
    const int board = NewBoard(me);
    Save(board, me, {{1, 0, 0, 0}}, 1);
    Answer(RequestMakePlayerLevelTested(board, me));
    Answer(RequestPublishUserLevel(board, me));

    Answer(RequestRatePlayerChallengeLevel(board, 5, me));
    Answer(RequestRatePlayerChallengeLevel(board, 2, other));
    ASSERT_EQ(Published("rating", 0).size(), 1u);
    // The mean of 5 and 2 is 3.5. Once the 2 has been replaced by a 4 it is 4.5; counting three
    // ratings would give about 3.67.
    EXPECT_FLOAT_EQ(Published("rating", 0)[0].rating, 3.5f);
    // A second rating by the same player replaces the first.
    Answer(RequestRatePlayerChallengeLevel(board, 4, other));
    EXPECT_FLOAT_EQ(Published("rating", 0)[0].rating, 4.5f);

    // One completion counts per player, however often it is sent.
    Answer(RequestIncrementPlayerChallengeCompleted(board, other));
    Answer(RequestIncrementPlayerChallengeCompleted(board, other));
    Answer(RequestIncrementPlayerChallengeCompleted(board, me));
    // The other player sent two completions and this one sent one, which makes two players.
    EXPECT_EQ(Published("finished_count", 0)[0].finished_count, 2);
}

TEST_F(ServerRoundTripTest, ClassicScoresRankAroundThePlayerAndInTheTopList) {
    Answer(RequestInsertScore(other, "Rock Star", 83, 7));
    Answer(RequestInsertScore(me, "Player", 90, 7));
    // This score is for level 8 and must stay out of the level 7 rankings, which therefore have
    // two rows.
    Answer(RequestInsertScore(me, "Player", 95, 8));

    const auto around =
        ReadPlayerCentredRanking(Answer(RequestScoresAroundPlayer(me, 7)), RankingValue::Time);
    ASSERT_TRUE(around);
    ASSERT_EQ(around->size(), 2u);
    // The shorter time ranks first, so 83 seconds takes place 1 ahead of 90.
    EXPECT_EQ((*around)[0].place, 1);
    EXPECT_EQ((*around)[0].name, "Rock Star");
    EXPECT_EQ((*around)[0].seconds, 83);
    EXPECT_FALSE(IsOwnUid((*around)[0].uid));
    EXPECT_EQ((*around)[1].place, 2);
    EXPECT_EQ((*around)[1].seconds, 90);
    EXPECT_TRUE(IsOwnUid((*around)[1].uid));

    const auto top = ReadTopListRanking(Answer(RequestTopScores(7)), RankingValue::Time);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ((*top)[0].name, "Rock Star");
    EXPECT_EQ((*top)[1].place, 2);
    EXPECT_TRUE(IsOwnUid((*top)[1].uid));
    // A level without scores must give a readable, empty list; the arrow relies on the reader
    // having returned a value.
    EXPECT_TRUE(ReadTopListRanking(Answer(RequestTopScores(9)), RankingValue::Time)->empty());
}

TEST_F(ServerRoundTripTest, TimeChallengeScoresRankAsWholeNumbers) {
    Answer(RequestInsertScoreTime(me, "Player", 1520));
    Answer(RequestInsertScoreTime(other, "Ann", 900));
    const auto around =
        ReadPlayerCentredRanking(Answer(RequestTimeScoresAroundPlayer(me)), RankingValue::Score);
    ASSERT_TRUE(around);
    ASSERT_EQ(around->size(), 2u);
    // The higher score ranks first here, the reverse of the time rankings. Scores are compared as
    // text, so "1520" also rules out a decimal part.
    EXPECT_EQ((*around)[0].value, "1520");
    EXPECT_TRUE(IsOwnUid((*around)[0].uid));
    const auto top = ReadTopListRanking(Answer(RequestTopTimeScores()), RankingValue::Score);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ((*top)[1].name, "Ann");
    EXPECT_EQ((*top)[1].value, "900");
}

TEST_F(ServerRoundTripTest, PlayersLevelTimesKeepTheirFraction) {
    const int board = NewBoard(other);
    Answer(RequestInsertScorePlayerChallenge(me, "Player", 48.25f, board));
    Answer(RequestInsertScorePlayerChallenge(other, "Ann", 50.5f, board));
    const auto around = ReadPlayerCentredRanking(
        Answer(RequestPlayerChallengeScoresAroundPlayer(me, board)), RankingValue::Time);
    ASSERT_TRUE(around);
    ASSERT_EQ(around->size(), 2u);
    // Both 48.25 and 50.5 have exact binary forms, so they can be compared for equality after the
    // trip through text.
    EXPECT_EQ((*around)[0].seconds, 48.25);
    EXPECT_TRUE(IsOwnUid((*around)[0].uid));
    EXPECT_EQ((*around)[1].seconds, 50.5);
}

// The stars request keeps its time as the player's score, so the next player counts it.
TEST_F(ServerRoundTripTest, TheStarsRequestKeepsItsTimeAndCountsTheTimesAbove) {
    Answer(RequestInsertScore(other, "Ann", 60, 3));
    // Each call also stores the time it asks about, so the order of the calls below matters.
    const auto count = [&](const std::string& uid, float time) {
        return CountBetterTimes(Answer(RequestStarsForThisLevel(uid, time, 3, "Player")));
    };
    // The other player's 60 beats 83, giving 1. Nothing beats 50, giving 0, and that 50 replaces
    // the 83. It then beats the other player's 60, giving 1 again; had the 83 stayed, the last
    // count would be 0.
    EXPECT_EQ(count(me, 83), 1);
    EXPECT_EQ(count(me, 50), 0);
    EXPECT_EQ(count(other, 60), 1);
}

TEST_F(ServerRoundTripTest, BestPlayersListStarsAndScoresUnderPseudonyms) {
    Answer(RequestInsertPlayerStars(me, "Player", 57));
    Answer(RequestInsertPlayerStars(other, "Ann", 80));
    const auto stars = ReadBestPlayers(Answer(RequestBestPlayersStars()));
    ASSERT_TRUE(stars);
    ASSERT_EQ(stars->size(), 2u);
    EXPECT_EQ((*stars)[0].name, "Ann");
    EXPECT_EQ((*stars)[0].score, "80");
    EXPECT_EQ((*stars)[1].score, "57");
    EXPECT_EQ((*stars)[1].uid, Pseudonym(me));
    EXPECT_TRUE(IsOwnUid((*stars)[1].uid));

    Answer(RequestInsertTimeHighscore(me, "Player", 1520));
    const auto scores = ReadBestPlayers(Answer(RequestBestPlayersTime()));
    ASSERT_TRUE(scores);
    // Only one time highscore was sent, so a single row shows that the stars stored above are kept
    // apart from this list.
    ASSERT_EQ(scores->size(), 1u);
    EXPECT_EQ((*scores)[0].score, "1520");
}

TEST_F(ServerRoundTripTest, AStoppedServerIsAFailedRequestNotAHang) {
    // The client is shut down before the server so that no connection kept from earlier requests
    // is in use when the server stops.
    engine::HttpClient::Instance().Shutdown();
    server->Stop();
    const auto request = RequestTopTimeScores();
    // Await must report that the request finished; a request that stayed pending would fail here,
    // before its error is looked at.
    ASSERT_TRUE(Await(request));
    EXPECT_TRUE(request->Failed());
    EXPECT_FALSE(request->Error().empty());
}

}  // namespace

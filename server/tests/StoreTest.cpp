/*
 * Runs the same storage checks against each back end in kBackends, with a fresh database for each
 * test. A test goes through the Store interface, first bringing a board to the state it needs: a
 * save is opened, filled and committed, and the board is then marked tested and published. After
 * that it compares the returned Outcome values and what the store reads back. Times are passed in
 * as arguments, so lapses and refills are checked without waiting. Results sent with Submit are
 * read back through Top, Around and BetterTimes, which have to agree on one order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>

#include "TestDatabase.h"
#include "storage/OpenStore.h"

namespace server {
namespace {

// A fixed time in seconds. Tests add to it to move the clock; TakeWrite counts in microseconds, so
// its test multiplies this by 1,000,000.
constexpr std::int64_t kNow = 1'800'000'000;

// The parameter is the back end's name, handed to TestDatabase. Each test gets its own fixture
// object, so boards and scores never carry over from one test to another.
class StoreTest : public ::testing::TestWithParam<const char*> {
protected:
    // The database has to exist before Open() can use its URL. A skip returns from here with store
    // still null, and GoogleTest then leaves out the test body.
    void SetUp() override {
        database = std::make_unique<testing::TestDatabase>(GetParam());
        if (!database->Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
        store = Open();
    }

    // Each call opens another Store on the same database. Tests use this to act as a second server
    // process, or as the same server after a restart.
    std::unique_ptr<Store> Open() {
        std::string error;
        auto opened = OpenStore(database->Url(), error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }

    // A board of `count` elements saved and committed by its owner.
    int SavedBoard(const std::string& uid, int count, int diamonds = 3) {
        // NewBoard hands out a player's unused board again, so two calls of this helper give
        // different boards only because each one commits its elements before returning.
        const int id = store->NewBoard(uid, kNow);
        // These helpers return a value, so they use EXPECT: the ASSERT macros return without a
        // value and compile only in void functions.
        EXPECT_EQ(store->OpenSave(id, uid, kNow), Outcome::Done);
        for (int i = 0; i < count; ++i) {
            // The braces hold blockId, specialValue, posX and posY. The cast is needed because a
            // braced list does not narrow an int to a double.
            EXPECT_EQ(store->AddToSave(id, uid, {4, 0, double(i), -1.5}, kNow), Outcome::Done);
        }
        EXPECT_EQ(store->CommitSave(id, uid, diamonds, kNow), Outcome::Done);
        return id;
    }

    // The order is fixed: Publish refuses an untested board, and a committed save clears the
    // tested mark, so testing comes after the save. Every board made here has the same publish
    // date, kNow, which the list test relies on for its ties.
    int PublishedBoard(const std::string& uid) {
        const int id = SavedBoard(uid, 1);
        EXPECT_EQ(store->MarkTested(id, uid), Outcome::Done);
        EXPECT_EQ(store->Publish(id, uid, kNow), Outcome::Done);
        return id;
    }

    // Members are destroyed in reverse order, so the store closes before the database under it is
    // dropped. Keep database declared ahead of store.
    std::unique_ptr<testing::TestDatabase> database;
    std::unique_ptr<Store> store;
};

TEST_P(StoreTest, NewBoardsAreEmptyAndOwned) {
    const int first = store->NewBoard("alice", kNow);
    // Until something is saved into it, the player's new board is the one given out again.
    EXPECT_EQ(store->NewBoard("alice", kNow + 1), first);
    EXPECT_EQ(store->EmptyBoardOf("alice", kNow + 1), first);
    // Bob has made no board, and Alice's empty one is not offered to him.
    EXPECT_FALSE(store->EmptyBoardOf("bob", kNow + 1));
    ASSERT_EQ(store->OpenSave(first, "alice", kNow), Outcome::Done);
    EXPECT_FALSE(store->EmptyBoardOf("alice", kNow + 1)) << "a save is open in it";
    ASSERT_EQ(store->AddToSave(first, "alice", {4, 0, 1, 1}, kNow), Outcome::Done);
    ASSERT_EQ(store->CommitSave(first, "alice", 0, kNow), Outcome::Done);
    // The first board now holds an element, so it no longer counts as empty and a new one has to
    // be made.
    const int second = store->NewBoard("alice", kNow + 1);
    // PublishedBoards takes 0 to mean no particular board, so a real id must be above it.
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(store->NewBoard("bob", kNow + 1), second);
    auto board = store->Board(second);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->uid, "alice");
    // The later time shows that the date was set when this second board was made, not copied from
    // the first at kNow.
    EXPECT_EQ(board->creationDate, kNow + 1);
    EXPECT_EQ(board->isAlive, 0);
    EXPECT_EQ(board->tested, 0);
    EXPECT_TRUE(store->Elements(second).empty());
    EXPECT_FALSE(store->Board(second + 100));
}

// The board starts with two elements and gets three others, so a save that added to the old
// content would leave five.
TEST_P(StoreTest, ACommittedSaveReplacesTheBoardInOrder) {
    const int id = SavedBoard("alice", 2);
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    // The block ids go in as 8, 1, 5, which is neither rising nor falling. Only a list kept in
    // order of insertion reads back the same way.
    ASSERT_EQ(store->AddToSave(id, "alice", {8, 12, 4, -2}, kNow), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {1, 0, 0.5, 10000}, kNow), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {5, 0, -3, 7}, kNow), Outcome::Done);
    ASSERT_EQ(store->CommitSave(id, "alice", 9, kNow), Outcome::Done);

    auto elements = store->Elements(id);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].blockId, 8);
    EXPECT_EQ(elements[0].specialValue, 12);
    EXPECT_EQ(elements[0].posX, 4);
    EXPECT_EQ(elements[0].posY, -2);
    EXPECT_EQ(elements[1].posX, 0.5);
    EXPECT_EQ(elements[1].posY, 10000);
    EXPECT_EQ(elements[2].blockId, 5);
    // SavedBoard committed 3 diamonds; the second commit replaces that number along with the
    // elements.
    EXPECT_EQ(store->Board(id)->diamondsToComplete, 9);
}

TEST_P(StoreTest, AnAbandonedSaveLeavesThePreviousBoardAndLapses) {
    const int id = SavedBoard("alice", 3);
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {2, 0, 0, 0}, kNow), Outcome::Done);
    // Never committed: readers still see the whole old board.
    EXPECT_EQ(store->Elements(id).size(), 3u);

    // Inserts keep a slow save alive; ten quiet minutes end it.
    EXPECT_EQ(store->AddToSave(id, "alice", {2, 0, 1, 0}, kNow + kSaveLapseSeconds), Outcome::Done);
    // The last accepted insert came at kNow + 600, exactly at the limit and still in time. This is
    // kNow + 1201, so 601 seconds have passed since then and the save has lapsed.
    const std::int64_t later = kNow + 2 * kSaveLapseSeconds + 1;
    EXPECT_EQ(store->AddToSave(id, "alice", {2, 0, 2, 0}, later), Outcome::NoOpenSave);
    EXPECT_EQ(store->CommitSave(id, "alice", 1, later), Outcome::NoOpenSave);
    // Neither the two inserts that were accepted nor the refused commit touched the board: its
    // three old elements remain.
    EXPECT_EQ(store->Elements(id).size(), 3u);

    // A new save starts empty, without the lapsed save's elements.
    ASSERT_EQ(store->OpenSave(id, "alice", later), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {6, 0, 9, 9}, later), Outcome::Done);
    ASSERT_EQ(store->CommitSave(id, "alice", 1, later), Outcome::Done);
    ASSERT_EQ(store->Elements(id).size(), 1u);
    EXPECT_EQ(store->Elements(id)[0].blockId, 6);
}

TEST_P(StoreTest, ReopeningASaveStartsItAgain) {
    const int id = store->NewBoard("alice", kNow);
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {2, 0, 0, 0}, kNow), Outcome::Done);
    // Opening again while a save is open is allowed and drops what was collected so far. Block 2
    // is lost and only block 3 reaches the board.
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    ASSERT_EQ(store->AddToSave(id, "alice", {3, 0, 0, 0}, kNow), Outcome::Done);
    ASSERT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::Done);
    ASSERT_EQ(store->Elements(id).size(), 1u);
    EXPECT_EQ(store->Elements(id)[0].blockId, 3);
}

TEST_P(StoreTest, InsertsAndCommitsNeedAnOpenSave) {
    const int id = SavedBoard("alice", 2);
    // The commit inside SavedBoard closed its save, so an insert has nothing to go into.
    EXPECT_EQ(store->AddToSave(id, "alice", {2, 0, 0, 0}, kNow), Outcome::NoOpenSave);
    EXPECT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::NoOpenSave);
    // A commit closes the save: a second one is refused.
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    // A save without any elements can be committed too.
    ASSERT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::Done);
    EXPECT_EQ(store->CommitSave(id, "alice", 5, kNow), Outcome::NoOpenSave);
    // The 0 comes from the accepted commit; the refused one did not write its 5.
    EXPECT_EQ(store->Board(id)->diamondsToComplete, 0);
    // A missing board is reported as such, not as a missing save. The database is new and holds
    // few boards, so id + 1000 cannot exist.
    EXPECT_EQ(store->AddToSave(id + 1000, "alice", {2, 0, 0, 0}, kNow), Outcome::NoSuchBoard);
}

TEST_P(StoreTest, OnlyTheOwnerClearsDeletesAndPublishes) {
    const int id = PublishedBoard("alice");
    EXPECT_EQ(store->OpenSave(id, "mallory", kNow), Outcome::NotOwner);
    EXPECT_EQ(store->DeleteBoard(id, "mallory"), Outcome::NotOwner);
    EXPECT_EQ(store->Publish(id, "mallory", kNow), Outcome::NotOwner);
    // Alice owns the board and still gets NoOpenSave, which shows that Mallory's refused OpenSave
    // did not open one.
    EXPECT_EQ(store->AddToSave(id, "alice", {2, 0, 0, 0}, kNow), Outcome::NoOpenSave);
    EXPECT_EQ(store->MarkTested(id, "mallory"), Outcome::NotOwner);
    EXPECT_EQ(store->Elements(id).size(), 1u);
    // After all the refusals the board still has its element and is still published.
    EXPECT_EQ(store->Board(id)->isAlive, 1);

    // The owner's open save takes nobody else's elements and no other commit.
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    EXPECT_EQ(store->AddToSave(id, "mallory", {11, 0, 0, 0}, kNow), Outcome::NotOwner);
    EXPECT_EQ(store->CommitSave(id, "mallory", 0, kNow), Outcome::NotOwner);
    // Mallory's refused commit did not close the save, so the owner can go on filling it.
    ASSERT_EQ(store->AddToSave(id, "alice", {2, 0, 0, 0}, kNow), Outcome::Done);
    ASSERT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::Done);
    // One element with block 2 is left: Mallory's block 11 was not taken in, and the element from
    // before the save was replaced.
    ASSERT_EQ(store->Elements(id).size(), 1u);
    EXPECT_EQ(store->Elements(id)[0].blockId, 2);

    EXPECT_EQ(store->OpenSave(id + 1000, "alice", kNow), Outcome::NoSuchBoard);
    EXPECT_EQ(store->DeleteBoard(id + 1000, "alice"), Outcome::NoSuchBoard);
    EXPECT_EQ(store->Publish(id + 1000, "alice", kNow), Outcome::NoSuchBoard);
}

TEST_P(StoreTest, ABoardHoldsTenThousandElementsAtMost) {
    const int id = store->NewBoard("alice", kNow);
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    // ASSERT ends the test at the first refusal, where EXPECT would report a failure for each
    // remaining element.
    for (int i = 0; i < kMaxElementsPerBoard; ++i) {
        // Remainder and quotient give each element its own cell in rows of 100: i = 205 lands at
        // (5, 2).
        ASSERT_EQ(store->AddToSave(id, "alice", {3, 0, double(i % 100), double(i / 100)}, kNow),
                  Outcome::Done);
    }
    // The limit applies while the save is being filled, not at the commit. The refused element
    // does no harm to the save, which commits with the full count.
    EXPECT_EQ(store->AddToSave(id, "alice", {3, 0, 0, 0}, kNow), Outcome::BoardFull);
    ASSERT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::Done);
    EXPECT_EQ(store->Elements(id).size(), std::size_t(kMaxElementsPerBoard));
}

TEST_P(StoreTest, PublishingNeedsATestAndASaveUndoesBoth) {
    const int id = SavedBoard("alice", 1);
    EXPECT_EQ(store->Publish(id, "alice", kNow), Outcome::NotTested);
    EXPECT_EQ(store->MarkTested(id, "alice"), Outcome::Done);
    // Publishing five seconds later than everything else tells the publish date apart from the
    // creation date.
    EXPECT_EQ(store->Publish(id, "alice", kNow + 5), Outcome::Done);
    auto board = store->Board(id);
    EXPECT_EQ(board->isAlive, 1);
    EXPECT_EQ(board->publishDate, kNow + 5);
    EXPECT_EQ(store->PublishedBoards({}, 0).size(), 1u);

    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    // Even a save that puts no elements in takes the board off the published list and clears its
    // tested mark, so the owner has to test and publish again.
    ASSERT_EQ(store->CommitSave(id, "alice", 2, kNow), Outcome::Done);
    // The record fetched earlier is a copy from before the save, so the board has to be read
    // again.
    board = store->Board(id);
    EXPECT_EQ(board->isAlive, 0);
    EXPECT_EQ(board->tested, 0);
    EXPECT_TRUE(store->PublishedBoards({}, 0).empty());
    EXPECT_EQ(store->MarkTested(id + 1000, "alice"), Outcome::NoSuchBoard);
}

// The boards are made in the order a, b, c, hidden, so their ids rise in that order. Ratings of 5,
// 2 and 4 give a different order from the ids, so sorting by the wrong key shows.
TEST_P(StoreTest, BoardListsFollowTheOrderAndShowPublishedOnly) {
    const int a = PublishedBoard("alice");
    const int b = PublishedBoard("bob");
    const int c = PublishedBoard("alice");
    // Saved but never published: it must be missing from PublishedBoards, even when asked for by
    // id, yet present in its owner's own list.
    const int hidden = SavedBoard("alice", 1);
    ASSERT_EQ(store->Rate(a, "x", 5), Outcome::Done);
    ASSERT_EQ(store->Rate(b, "x", 2), Outcome::Done);
    ASSERT_EQ(store->Rate(c, "x", 4), Outcome::Done);
    ASSERT_EQ(store->CountFinished(b, "p1"), Outcome::Done);
    ASSERT_EQ(store->CountFinished(b, "p2"), Outcome::Done);

    // Reduces a list to its ids, so that one comparison checks both which boards are in it and
    // their order.
    const auto ids = [](const std::vector<BoardRecord>& boards) {
        std::vector<int> out;
        for (const auto& board : boards) out.push_back(board.id);
        return out;
    };
    // The second field of the order means descending when true: ratings 5, 4, 2 give a, c, b.
    EXPECT_EQ(ids(store->PublishedBoards({OrderKey::Rating, true}, 0)),
              (std::vector<int>{a, c, b}));
    EXPECT_EQ(ids(store->PublishedBoards({OrderKey::Rating, false}, 0)),
              (std::vector<int>{b, c, a}));
    EXPECT_EQ(ids(store->PublishedBoards({OrderKey::Id, true}, 0)), (std::vector<int>{c, b, a}));
    // Only the first place is checked, since a and c both have no completions and tie behind b.
    EXPECT_EQ(ids(store->PublishedBoards({OrderKey::FinishedCount, true}, 0)).front(), b);
    // Same publish time: the newer board first.
    EXPECT_EQ(ids(store->PublishedBoards({OrderKey::PublishDate, true}, 0)),
              (std::vector<int>{c, b, a}));
    // A board id as the second argument narrows the list to that board, where 0 lists them all.
    EXPECT_EQ(ids(store->PublishedBoards({}, b)), (std::vector<int>{b}));
    EXPECT_TRUE(store->PublishedBoards({}, hidden).empty());
    EXPECT_EQ(ids(store->BoardsOf("alice", {OrderKey::Id, true})),
              (std::vector<int>{hidden, c, a}));
    EXPECT_EQ(store->Board(b)->finishedCount, 2);
    EXPECT_EQ(store->CountFinished(hidden + 1000, "p1"), Outcome::NoSuchBoard);
}

TEST_P(StoreTest, OneCompletionCountsPerPlayer) {
    const int id = PublishedBoard("alice");
    // A repeated completion is answered with Done like the first, but p1 adds only one to the
    // count.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(store->CountFinished(id, "p1"), Outcome::Done);
    ASSERT_EQ(store->CountFinished(id, "p2"), Outcome::Done);
    EXPECT_EQ(store->Board(id)->finishedCount, 2);
    // A deleted board counts no more completions.
    ASSERT_EQ(store->DeleteBoard(id, "alice"), Outcome::Done);
    EXPECT_EQ(store->CountFinished(id, "p1"), Outcome::NoSuchBoard);
}

// Allowances live in the database, so every server process sharing it counts the same writes.
TEST_P(StoreTest, WritesComeFromAnAllowanceThatRefillsOverTheHour) {
    // One hour in microseconds, the unit TakeWrite expects for its time.
    constexpr std::int64_t kHour = 3'600'000'000;
    const std::int64_t start = kNow * 1'000'000;
    // An unused allowance starts full. A return of 0 means the write was taken; any other value is
    // the number of seconds to wait.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start), 0);
    // Empty: one write comes back every 20 minutes.
    EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start), 1200);
    // A sixth of an hour is 600 seconds, half of the 1200 that one write needs, so 600 are left.
    EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start + kHour / 6), 600);
    auto other = Open();
    EXPECT_EQ(other->TakeWrite("192.0.2.1", 1, 3, start + kHour / 6), 600);
    // Other kinds and other addresses have allowances of their own.
    EXPECT_EQ(other->TakeWrite("192.0.2.1", 2, 3, start), 0);
    EXPECT_EQ(other->TakeWrite("192.0.2.2", 1, 3, start), 0);
    // After 1200 seconds exactly one write is back, although three requests were refused in
    // between: a refusal costs nothing.
    EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start + kHour / 3), 0);
    // That write used up the allowance again, so the full 1200 seconds start over.
    EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start + kHour / 3), 1200);
    // A quiet day refills it to the hour's count, no more.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(store->TakeWrite("192.0.2.1", 1, 3, start + 24 * kHour), 0);
    // A full day at this rate would bring back 72 writes, but the fourth is already refused.
    EXPECT_GT(store->TakeWrite("192.0.2.1", 1, 3, start + 24 * kHour), 0);
}

TEST_P(StoreTest, OneRatingPerPlayerAndTheAverage) {
    const int id = PublishedBoard("alice");
    ASSERT_EQ(store->Rate(id, "p1", 5), Outcome::Done);
    ASSERT_EQ(store->Rate(id, "p2", 2), Outcome::Done);
    EXPECT_DOUBLE_EQ(store->Board(id)->rating, 3.5);
    // A second rating by p1 replaces the 5 with a 1, so the average is (1 + 2) / 2 = 1.5 and not
    // one of three ratings.
    ASSERT_EQ(store->Rate(id, "p1", 1), Outcome::Done);
    EXPECT_DOUBLE_EQ(store->Board(id)->rating, 1.5);
    ASSERT_EQ(store->Rate(id, "p3", 5), Outcome::Done);
    // 8 / 3 has no exact binary form, so the comparison allows for rounding.
    EXPECT_NEAR(store->Board(id)->rating, 8.0 / 3, 1e-9);
    EXPECT_EQ(store->Rate(id + 1000, "p1", 3), Outcome::NoSuchBoard);
}

TEST_P(StoreTest, DeletingABoardTakesItsElementsAndScores) {
    const int id = PublishedBoard("alice");
    ASSERT_EQ(store->Submit(Ranking::PlayerLevelTime, id, "bob", "Bob", 12, 1), Outcome::Done);
    ASSERT_EQ(store->DeleteBoard(id, "alice"), Outcome::Done);
    EXPECT_FALSE(store->Board(id));
    EXPECT_TRUE(store->Elements(id).empty());
    EXPECT_TRUE(store->Top(Ranking::PlayerLevelTime, id, 100).empty());
    // Scores for player levels are tied to an existing board, so a late result cannot bring rows
    // back for a deleted one.
    EXPECT_EQ(store->Submit(Ranking::PlayerLevelTime, id, "bob", "Bob", 12, 2),
              Outcome::NoSuchBoard);
}

// Whether a result is better depends on the ranking. Of the times 50, 60 and 45.5 the lowest
// stays, while of the scores 300 and 200 the highest does. Rankings without levels use level 0.
TEST_P(StoreTest, EachPlayerKeepsTheirBestPerLevelAndRanking) {
    store->Submit(Ranking::ClassicTime, 1, "p1", "One", 50, 1);
    store->Submit(Ranking::ClassicTime, 1, "p1", "One", 60, 2);
    store->Submit(Ranking::ClassicTime, 1, "p1", "One", 45.5, 3);
    store->Submit(Ranking::ClassicTime, 2, "p1", "One", 99, 4);
    store->Submit(Ranking::TimeChallengeScore, 0, "p1", "One", 300, 5);
    store->Submit(Ranking::TimeChallengeScore, 0, "p1", "One", 200, 6);
    store->Submit(Ranking::StarTotal, 0, "p1", "One", 17, 7);

    auto level1 = store->Top(Ranking::ClassicTime, 1, 100);
    ASSERT_EQ(level1.size(), 1u);
    EXPECT_EQ(level1[0].value, 45.5);
    // The 99 on level 2 is kept although level 1 has a better time, because the best is held per
    // level.
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 2, 100).at(0).value, 99);
    EXPECT_EQ(store->Top(Ranking::TimeChallengeScore, 0, 100).at(0).value, 300);
    EXPECT_EQ(store->Top(Ranking::StarTotal, 0, 100).at(0).value, 17);
    EXPECT_TRUE(store->Top(Ranking::ClassicTime, 3, 100).empty());
}

TEST_P(StoreTest, TiesKeepTheEarlierResultFirstAndScoresRankHighestFirst) {
    // The slower of the two tied players is sent in first, so the order of arrival cannot produce
    // the expected list. The last argument, the time of the result, decides: 10 comes before 20.
    store->Submit(Ranking::ClassicTime, 1, "late", "Late", 30, 20);
    store->Submit(Ranking::ClassicTime, 1, "early", "Early", 30, 10);
    store->Submit(Ranking::ClassicTime, 1, "fast", "Fast", 29.5, 30);
    auto top = store->Top(Ranking::ClassicTime, 1, 100);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].uid, "fast");
    EXPECT_EQ(top[1].uid, "early");
    EXPECT_EQ(top[2].uid, "late");
    EXPECT_EQ(top[2].place, 3);
    // Reaching the same time again does not move a player back.
    store->Submit(Ranking::ClassicTime, 1, "early", "Early", 30, 40);
    // Had the repeat at 40 replaced the time 10, "late" with its 20 would now be second.
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 1, 100)[1].uid, "early");

    store->Submit(Ranking::TimeChallengeScore, 0, "low", "Low", 100, 1);
    store->Submit(Ranking::TimeChallengeScore, 0, "high", "High", 900, 2);
    // A score of 0 is a real result and gets a row, at the end of the list.
    store->Submit(Ranking::TimeChallengeScore, 0, "zero", "Zero", 0, 3);
    auto scores = store->Top(Ranking::TimeChallengeScore, 0, 100);
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].uid, "high");
    EXPECT_EQ(scores[2].value, 0);
}

TEST_P(StoreTest, PlayerCentredRankingHoldsFiveRowsEachSide) {
    // Player i has the time 10 * i, so the place of every player equals the number in their uid.
    for (int i = 1; i <= 30; ++i) {
        store->Submit(Ranking::ClassicTime, 4, "p" + std::to_string(i), "N" + std::to_string(i),
                      10.0 * i, i);
    }
    // Five rows on each side of place 12 are places 7 to 17, with the player in the middle at
    // index 5.
    auto around = store->Around(Ranking::ClassicTime, 4, "p12", 5);
    ASSERT_EQ(around.size(), 11u);
    EXPECT_EQ(around.front().place, 7);
    EXPECT_EQ(around.front().uid, "p7");
    EXPECT_EQ(around[5].uid, "p12");
    EXPECT_EQ(around[5].place, 12);
    EXPECT_EQ(around[5].name, "N12");
    EXPECT_EQ(around.back().place, 17);

    // Near the ends the window is cut, not shifted: place 2 has one row above and five below,
    // seven in all, and place 30 has five above and none below.
    auto top = store->Around(Ranking::ClassicTime, 4, "p2", 5);
    ASSERT_EQ(top.size(), 7u);
    EXPECT_EQ(top.front().place, 1);
    EXPECT_EQ(top[1].uid, "p2");
    auto bottom = store->Around(Ranking::ClassicTime, 4, "p30", 5);
    ASSERT_EQ(bottom.size(), 6u);
    EXPECT_EQ(bottom.back().place, 30);

    // A player without a result sees the head of the list.
    auto stranger = store->Around(Ranking::ClassicTime, 4, "nobody", 5);
    ASSERT_EQ(stranger.size(), 11u);
    EXPECT_EQ(stranger.front().uid, "p1");
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 4, 100).size(), 30u);
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 4, 10).size(), 10u);
}

// The name belongs to the player, not to the single result, so a submission to another ranking
// renames the older row too.
TEST_P(StoreTest, TheLatestNameShowsOnEveryRowOfThePlayer) {
    store->Submit(Ranking::ClassicTime, 1, "p1", "Old", 10, 1);
    store->Submit(Ranking::StarTotal, 0, "p1", "New", 3, 2);
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 1, 100).at(0).name, "New");
}

TEST_P(StoreTest, BetterTimesOfAPlayerWithoutARowAreTheFasterTimes) {
    for (int i = 0; i < 14; ++i) {
        // Gives o0 to o13 the times 5 to 18 on level 5.
        store->Submit(Ranking::ClassicTime, 5, "o" + std::to_string(i), "O", 5.0 + i, 2 + i);
    }
    // This faster time is on level 6 and must stay out of the answers for level 5.
    store->Submit(Ranking::ClassicTime, 6, "fast", "F", 1, 50);
    auto better = store->BetterTimes(5, "me", 8, 10);
    EXPECT_EQ(better, (std::vector<double>{5, 6, 7}));
    // All 14 times are under 100, but the last argument caps the answer at ten.
    EXPECT_EQ(store->BetterTimes(5, "me", 100, 10).size(), 10u);
    // For a player without a row only strictly faster times count, so the equal 5 is left out.
    EXPECT_TRUE(store->BetterTimes(5, "me", 5, 10).empty());
    EXPECT_EQ(store->BetterTimes(5, "o0", 6, 10).size(), 0u);
}

// With a row of their own, the better times are exactly the rows above the player in the
// level's list: an equal time reached earlier counts, as it ranks first.
TEST_P(StoreTest, BetterTimesAreTheRowsAboveThePlayersOwn) {
    store->Submit(Ranking::ClassicTime, 5, "early", "E", 30, 10);
    store->Submit(Ranking::ClassicTime, 5, "me", "Me", 30, 20);
    // This 30 ranks below "me" because it came later. It is also why asking with 45 must give two
    // rows: comparing against 45 itself would count this one as a third.
    store->Submit(Ranking::ClassicTime, 5, "late", "L", 30, 30);
    store->Submit(Ranking::ClassicTime, 5, "fast", "F", 12, 40);
    EXPECT_EQ(store->BetterTimes(5, "me", 30, 10), (std::vector<double>{12, 30}));
    // The stored row counts, not a worse time asked about.
    EXPECT_EQ(store->BetterTimes(5, "me", 45, 10).size(), 2u);
    EXPECT_EQ(store->BetterTimes(5, "early", 30, 10), (std::vector<double>{12}));
    // The list reads fast, early, me, late, so the two rows above "me" match the two better times
    // found before.
    const auto around = store->Around(Ranking::ClassicTime, 5, "me", 5);
    ASSERT_EQ(around.size(), 4u);
    EXPECT_EQ(around[2].uid, "me");
    EXPECT_EQ(around[2].place, 3);
}

TEST_P(StoreTest, ParTimesAreRivalsThatWinTiesAndAreReplacedWhole) {
    store->Submit(Ranking::ClassicTime, 1, "me", "Me", 20, 5);
    // Each entry holds a level, a number that selects the uid and label, and a time. Number 1
    // shows as "Par 10★" and 2 as "Par 9★".
    store->SetParTimes({{1, 1, 20}, {1, 2, 40}, {2, 1, 7}});
    auto top = store->Top(Ranking::ClassicTime, 1, 100);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].uid, ParUid(1));
    EXPECT_EQ(top[0].name, "Par 10\u2605");
    EXPECT_EQ(top[1].uid, "me");
    EXPECT_EQ(top[2].name, "Par 9\u2605");
    // The par ties with the player's 20 and ranks above, so it counts as a better time.
    EXPECT_EQ(store->BetterTimes(1, "me", 20, 10), (std::vector<double>{20}));
    // The par of 7 on level 2 is slower than the 6 asked about.
    EXPECT_EQ(store->BetterTimes(2, "new", 6, 10).size(), 0u);

    // A new set replaces the old one; an empty one removes the pars and nothing else.
    store->SetParTimes({{1, 1, 25}});
    top = store->Top(Ranking::ClassicTime, 1, 100);
    ASSERT_EQ(top.size(), 2u);
    // The par is now 25 and falls behind the player's 20. The old 40 is gone, leaving two rows
    // instead of three.
    EXPECT_EQ(top[0].uid, "me");
    EXPECT_TRUE(store->Top(Ranking::ClassicTime, 2, 100).empty());
    store->SetParTimes({});
    top = store->Top(Ranking::ClassicTime, 1, 100);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].uid, "me");
}

TEST_P(StoreTest, EverythingSurvivesReopening) {
    const int id = PublishedBoard("alice");
    store->Submit(Ranking::ClassicTime, 1, "p1", "One", 10, 1);
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    // Left uncommitted on purpose, to see whether a half-finished save outlives the store that
    // began it.
    ASSERT_EQ(store->AddToSave(id, "alice", {7, 0, 1, 1}, kNow), Outcome::Done);
    store.reset();

    store = Open();
    EXPECT_EQ(store->Elements(id).size(), 1u);
    EXPECT_EQ(store->Top(Ranking::ClassicTime, 1, 100).size(), 1u);
    // The open save lives in the database too, so another process may finish it.
    ASSERT_EQ(store->AddToSave(id, "alice", {7, 0, 2, 1}, kNow), Outcome::Done);
    ASSERT_EQ(store->CommitSave(id, "alice", 1, kNow), Outcome::Done);
    // Two elements: one added before the reopening and one after it. The element PublishedBoard
    // had saved is replaced as usual.
    EXPECT_EQ(store->Elements(id).size(), 2u);
}

// Several server processes or threads may serve one board at once.
TEST_P(StoreTest, ConcurrentInsertsAndRatingsAllCount) {
    const int id = PublishedBoard("alice");
    ASSERT_EQ(store->OpenSave(id, "alice", kNow), Outcome::Done);
    constexpr int kThreads = 6;
    constexpr int kEach = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop changes t while the threads run.
        // The rest can be held by reference because all threads are joined before these locals
        // end.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                EXPECT_EQ(store->AddToSave(id, "alice", {3, 0, double(t), double(i)}, kNow),
                          Outcome::Done);
            }
            EXPECT_EQ(store->Rate(id, "rater" + std::to_string(t), t % 5 + 1), Outcome::Done);
        });
    }
    // All inserts must be finished before the commit, which closes the save and would turn later
    // ones away.
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(store->CommitSave(id, "alice", 0, kNow), Outcome::Done);

    const auto elements = store->Elements(id);
    // 6 threads with 40 inserts each make 240 elements; a lost insert would lower the count.
    ASSERT_EQ(elements.size(), std::size_t(kThreads * kEach));
    std::set<std::pair<double, double>> cells;
    for (const auto& e : elements) cells.emplace(e.posX, e.posY);
    // Each insert used its own cell (t, i), so as many different cells as elements means nothing
    // was stored twice or overwritten.
    EXPECT_EQ(cells.size(), elements.size());
    // Ratings 1, 2, 3, 4, 5, 1.
    EXPECT_DOUBLE_EQ(store->Board(id)->rating, 16.0 / 6);
}

// Runs each test above once for every entry in kBackends.
INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::ValuesIn(testing::kBackends));

}  // namespace
}  // namespace server

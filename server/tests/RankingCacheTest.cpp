/*
 * Checks that ranking answers kept in memory stay true to the database. The fixture builds two
 * request handlers, each with its own store, over one test database, so a test can write through
 * one and read through the other. Requests go straight into Handle, with no network between. Other
 * tests compare caches that keep different numbers of rows, or read from threads while a writer
 * runs. The CachedValue tests at the end need no database and drive one value through loads,
 * invalidation and ageing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestDatabase.h"
#include "api/Pseudonym.h"
#include "api/RankingCache.h"
#include "api/RequestHandler.h"
#include "cache/CachedValue.h"
#include "storage/OpenStore.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Long enough that an answer kept a moment ago is surely still kept on a loaded machine.
constexpr auto kStaleness = 1500ms;

class RankingCacheTest : public ::testing::TestWithParam<const char*> {
protected:
    // Both GTEST_SKIP and ASSERT_TRUE return from SetUp at once, so the handlers are built only
    // when both stores are open.
    void SetUp() override {
        database = std::make_unique<testing::TestDatabase>(GetParam());
        if (!database->Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
        std::string error;
        for (auto& store : stores) {
            store = OpenStore(database->Url(), error);
            ASSERT_TRUE(store) << error;
        }
        // Two handlers over one database: two krumbel-server processes behind one nginx.
        first = std::make_unique<RequestHandler>(*stores[0], WriteLimits::None(),
                                                 RequestHandler::SystemClock, kStaleness);
        // Without write limits the tests can send dozens of scores in a row from the single client
        // address that Call uses.
        second = std::make_unique<RequestHandler>(*stores[1], WriteLimits::None(),
                                                  RequestHandler::SystemClock, kStaleness);
    }

    // Puts the fields in the body for a POST and in the query for a GET. A status other than 200
    // is recorded as a failure, but the body is still returned and the test goes on.
    static std::string Call(RequestHandler& handler, const std::string& endpoint,
                            const std::string& fields, bool post = false) {
        ApiRequest request;
        request.method = post ? "POST" : "GET";
        request.endpoint = endpoint;
        (post ? request.body : request.query) = fields;
        if (post) request.contentType = "application/x-www-form-urlencoded";
        request.client = "127.0.0.1";
        const ApiResponse answer = handler.Handle(request);
        EXPECT_EQ(answer.status, 200) << endpoint << " " << answer.body;
        return answer.body;
    }

    // The fields are joined as they are, without escaping, so uid and name must not hold
    // characters such as & or %.
    static void Score(RequestHandler& handler, const std::string& uid, const std::string& name,
                      const std::string& time, int level = 1) {
        Call(handler, "db_insert_score.php",
             "uid=" + uid + "&name=" + name + "&time=" + time + "&level=" + std::to_string(level),
             true);
    }

    // Members are destroyed in reverse order: the handlers go before the stores they were built
    // on, and the stores before the database.
    std::unique_ptr<testing::TestDatabase> database;
    std::unique_ptr<Store> stores[2];
    std::unique_ptr<RequestHandler> first;
    std::unique_ptr<RequestHandler> second;
};

TEST_P(RankingCacheTest, AWriteShowsInTheNextAnswerOfTheProcessItWentThrough) {
    Score(*first, "ann", "Ann", "30");
    const std::string ann = Pseudonym("ann"), bob = Pseudonym("bob");
    EXPECT_EQ(Call(*first, "db_get_scores.php", "lid=1"), ann + "|Ann|30#");
    // With a uid in the query each row starts with its place, so this reads a second kind of list
    // that a write has to refresh too.
    EXPECT_EQ(Call(*first, "db_get_scores.php", "uid=ann&lid=1"), "1|" + ann + "|Ann|30#");
    // 20 beats 30, so Bob must move ahead of Ann in both answers, not just be added at the end.
    Score(*first, "bob", "Bob", "20");
    EXPECT_EQ(Call(*first, "db_get_scores.php", "lid=1"), bob + "|Bob|20#" + ann + "|Ann|30#");
    EXPECT_EQ(Call(*first, "db_get_scores.php", "uid=ann&lid=1"),
              "1|" + bob + "|Bob|20#2|" + ann + "|Ann|30#");

    // A new name shows on the player's rows of every list at once, a slower time changes the
    // name only.
    Call(*first, "db_insert_player_stars.php", "uid=ann&name=Ann&score=7", true);
    EXPECT_NE(Call(*first, "db_get_best_players_stars.php", "").find("\"Ann\""), std::string::npos);
    Score(*first, "ann", "Annie", "99", 2);
    Score(*first, "ann", "Anna", "45");
    // Ann keeps 30, since 45 is slower, but carries the name sent last: Anna, not the Annie of the
    // level 2 score.
    EXPECT_EQ(Call(*first, "db_get_scores.php", "lid=1"), bob + "|Bob|20#" + ann + "|Anna|30#");
    EXPECT_NE(Call(*first, "db_get_best_players_stars.php", "").find("\"Anna\""),
              std::string::npos);
}

TEST_P(RankingCacheTest, AnotherProcessesWriteShowsWithinTheStalenessBound) {
    Score(*first, "ann", "Ann", "30");
    // Taken before the read that fills the second handler's cache, so the time measured from here
    // is never less than the age of the kept answer.
    const auto kept = std::chrono::steady_clock::now();
    const std::string before = Call(*second, "db_get_scores.php", "uid=ann&lid=1");
    Score(*first, "bob", "Bob", "20");
    const std::string soon = Call(*second, "db_get_scores.php", "uid=ann&lid=1");
    // The second process keeps its answer until it is kStaleness old...
    if (std::chrono::steady_clock::now() - kept < kStaleness / 2) {
        // Checked only if under half the bound has passed, 750 ms of 1500; on a slower run the
        // answer may rightly have been renewed.
        EXPECT_EQ(soon, before);
    }
    // ...and no longer.
    std::this_thread::sleep_for(kStaleness + 100ms);
    EXPECT_EQ(Call(*second, "db_get_scores.php", "uid=ann&lid=1"),
              "1|" + Pseudonym("bob") + "|Bob|20#2|" + Pseudonym("ann") + "|Ann|30#");
}

TEST_P(RankingCacheTest, APlayerBelowTheKeptRowsGetsTheirPlaceFromTheDatabase) {
    for (int p = 0; p < 20; ++p) {
        // Times run from 10 to 29 in order, so player pN holds place N + 1.
        Score(*first, "p" + std::to_string(p), "P" + std::to_string(p), std::to_string(10 + p));
    }
    // With 8 rows kept, p7 at place 8 is the last one inside and p8 the first outside. The texts
    // must equal those of the cache built with the default size, also for a uid that has no score.
    RankingCache shortLists(first->Watched(), kStaleness, 8);
    RankingCache wholeLists(first->Watched(), kStaleness);
    for (const char* uid : {"p3", "p7", "p8", "p15", "p19", "nobody"}) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(shortLists.AroundText(Ranking::ClassicTime, 1, uid),
                  wholeLists.AroundText(Ranking::ClassicTime, 1, uid));
    }
    // p15 is at place 16 and the text begins five places above, at 11.
    EXPECT_EQ(shortLists.AroundText(Ranking::ClassicTime, 1, "p15").substr(0, 3), "11|");
    EXPECT_EQ(shortLists.TopText(Ranking::ClassicTime, 1),
              wholeLists.TopText(Ranking::ClassicTime, 1));
}

TEST_P(RankingCacheTest, ReadersBesideAWriterAlwaysGetAWholeListAndTheWriterSeesItsOwn) {
    constexpr int kScores = 40;
    std::atomic<bool> done{false};
    std::atomic<int> broken{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        // Readers only count bad answers in an atomic; the test thread checks the count after
        // joining them.
        readers.emplace_back([&] {
            while (!done) {
                const std::string top = first->Rankings().TopText(Ranking::ClassicTime, 1);
                // Rows of "pseudonym|name|time#", each whole.
                if (!top.empty() && top.back() != '#') ++broken;
                // The text is not looked at: the call is there to run this second kind of read
                // beside the writer.
                first->Rankings().AroundText(Ranking::ClassicTime, 1, "p7");
            }
        });
    }
    for (int p = 0; p < kScores; ++p) {
        Score(*first, "p" + std::to_string(p), "P", std::to_string(100 - p));
        // The writer's next read holds its own write.
        const std::string top = first->Rankings().TopText(Ranking::ClassicTime, 1);
        // Times fall from 100 to 61, so each new score is the best so far and its player must head
        // the list. The 17 characters are a pseudonym of 16 and the bar after it.
        EXPECT_EQ(top.substr(0, 17), Pseudonym("p" + std::to_string(p)) + "|");
    }
    // Must be set before the joins, or the readers would loop forever. The checks above are
    // EXPECTs, so a failure still reaches this point and no running thread is destroyed unjoined.
    done = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(broken, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, RankingCacheTest, ::testing::ValuesIn(testing::kBackends));

TEST(CachedValueTest, ALoadThatAWriteOvertookIsAnsweredButNotKept) {
    CachedValue<int> value;
    // Each load returns its own number, so a value tells which load it came from.
    int loads = 0;
    const auto load = [&](const int*) { return std::make_shared<const int>(++loads); };
    // A write is committed and invalidates while the first load is reading.
    EXPECT_EQ(*value.Get(1h,
                         [&](const int* previous) {
                             value.Invalidate();
                             return load(previous);
                         }),
              1);
    // The value 1 was handed to its caller but not kept, so this loads 2, and the next call finds
    // 2 still there.
    EXPECT_EQ(*value.Get(1h, load), 2);
    EXPECT_EQ(*value.Get(1h, load), 2);
    value.Invalidate();
    EXPECT_EQ(*value.Get(1h, load), 3);
}

TEST(CachedValueTest, AStaleValueIsLoadedAgainWithTheOldOneAtHand) {
    CachedValue<int> value;
    value.Get(1h, [](const int*) { return std::make_shared<const int>(5); });
    // An allowed age of zero makes the kept 5 too old, and the loader is given it to build on: 5 +
    // 1 = 6.
    const auto again = value.Get(0ms, [](const int* previous) {
        EXPECT_NE(previous, nullptr);
        return std::make_shared<const int>(previous ? *previous + 1 : 0);
    });
    EXPECT_EQ(*again, 6);
}

}  // namespace
}  // namespace server

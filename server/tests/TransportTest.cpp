/*
 * Checks how the server handles connections, using a running server on SQLite for each test.
 * RawClient sends bytes exactly as given, so tests can pipeline requests, send half a head or
 * stall. An ordinary HTTP client then shows whether other players are still served. Answers are
 * judged by their status, their body and whether the server closes the connection.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "RawClient.h"
#include "RunningServer.h"
#include "api/Pseudonym.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;

// Score lists show Pseudonym(kUid) in place of this uid, so the expected rows are built with that
// call.
const std::string kUid = "aB3dE5gH7j638712345678901234";

// HTTP/1.1 keeps a connection open unless told otherwise, so several of these can be joined into
// one send.
std::string Get(const std::string& target) {
    return "GET /krumbel/" + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// Content-Length has to match the form exactly: in a pipeline the next request starts at the byte
// right after it.
std::string PostForm(const std::string& file, const std::string& form) {
    return "POST /krumbel/" + file +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(form.size()) + "\r\n\r\n" + form;
}

// A client with short time-outs: a server that leaves it waiting fails the test instead of
// holding it.
std::unique_ptr<httplib::Client> QuickClient(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_connection_timeout(2, 0);
    client->set_read_timeout(2, 0);
    return client;
}

TEST(Transport, PipelinedRequestsAreAnsweredInOrder) {
    testing::RunningServer server("sqlite");
    RawClient client(server.Port());
    // All five requests go out at once. The first list must be empty and the third answer must
    // hold the new score, so the requests have to take effect in order, not just be answered in
    // order.
    ASSERT_TRUE(client.Send(
        Get("db_get_scores.php?lid=1") +
        PostForm("db_insert_score.php", "uid=" + kUid + "&name=Ann&time=48.25&level=1") +
        Get("db_get_scores.php?lid=1") + Get("no_such_file.php") + Get("db_get_scores.php?lid=x")));
    const auto answers = client.Read(5);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, "");
    EXPECT_EQ(answers[1].status, 200);
    EXPECT_EQ(answers[2].status, 200);
    EXPECT_EQ(answers[2].body, Pseudonym(kUid) + "|Ann|48.25#");
    // An error in the middle does not end the connection, as the request after it still gets its
    // own 400.
    EXPECT_EQ(answers[3].status, 404);
    EXPECT_EQ(answers[4].status, 400);
}

TEST(Transport, AHalfClosedClientStillGetsItsAnswers) {
    testing::RunningServer server("sqlite");
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send(Get("db_get_scores.php?lid=1") + Get("db_get_scores_time.php")));
    // Ends only the sending side. The server sees the end of input with answers still due, and
    // must send both before it closes.
    client.ShutdownSending();
    EXPECT_EQ(client.Read(2).size(), 2u);
    EXPECT_TRUE(client.ClosedByServer(2s));
}

// Clients that send their head a byte at a time hold no thread, so others are served meanwhile.
TEST(Transport, SlowClientsDoNotStopOthers) {
    testing::RunningServer server("sqlite");
    constexpr int kSlowClients = 48;
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        // The blank line that ends the head is missing, so the server has to keep waiting for
        // more.
        ASSERT_TRUE(slow.back()->Send("GET /krumbel/db_get_scores.php?lid=1 HTTP/1.1\r\n"));
    }
    // Atomic because this thread sets it while the trickling thread reads it.
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        // At most 40 rounds of 50 ms, about two seconds, and fewer once the other client has its
        // answers.
        for (int round = 0; round < 40 && !done; ++round) {
            for (auto& c : slow) c->Send("X");
            std::this_thread::sleep_for(50ms);
        }
    });
    auto client = QuickClient(server.Port());
    for (int i = 0; i < 20; ++i) {
        auto answer = client->Get("/krumbel/db_get_scores_time.php");
        ASSERT_TRUE(answer) << "request " << i << " got no answer";
        EXPECT_EQ(answer->status, 200);
    }
    done = true;
    trickle.join();
}

// Kept-alive connections between requests hold no thread either.
TEST(Transport, IdleKeptAliveConnectionsDoNotStopOthers) {
    testing::RunningServer server("sqlite");
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 48; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(idle.back()->Send(Get("db_get_scores_time.php")));
        // Reading the whole answer first leaves the connection idle between two requests, not in
        // the middle of one.
        ASSERT_EQ(idle.back()->Read(1).size(), 1u);
    }
    for (int i = 0; i < 20; ++i) {
        // A new connection each time, as a new player's game would open.
        auto answer = QuickClient(server.Port())->Get("/krumbel/db_get_scores_time.php");
        ASSERT_TRUE(answer) << "request " << i << " got no answer";
    }
}

// The deadline covers the whole request, so a byte now and then does not keep it open.
TEST(Transport, ARequestGetsOneDeadlineHoweverSlowlyItComes) {
    ServerOptions options;
    options.requestTimeoutMs = 600;
    testing::RunningServer server("sqlite", options);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send("GET /krumbel/db_get_scores.php?lid=1 HTTP/1.1\r\n"));
    std::vector<RawClient::Answer> answers;
    // Up to 6 s of a byte every 100 ms: far past the deadline, and never a complete head.
    for (int i = 0; i < 60 && answers.empty(); ++i) {
        client.Send("X");
        // Waiting for an answer also paces the loop at one byte per 100 ms. With a limit of 600 ms
        // the 408 should come after about six rounds.
        answers = client.Read(1, 100ms);
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 408);
    EXPECT_TRUE(client.ClosedByServer(3s));
}

TEST(Transport, AtTheConnectionLimitTheLongestWaitingConnectionGoes) {
    ServerOptions options;
    options.maxConnections = 8;
    // A single I/O thread looks after all the connections.
    options.ioThreads = 1;
    testing::RunningServer server("sqlite", options);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        // An unfinished request keeps the connection waiting, so all eight places stay taken.
        ASSERT_TRUE(idle.back()->Send("GET"));
        // The server has taken each connection before the next one comes.
        std::this_thread::sleep_for(20ms);
    }
    // The ninth connection is one over the limit. It is served, and room is made by closing the
    // first of the eight, while the newest stays open.
    auto answer = QuickClient(server.Port())->Get("/krumbel/db_get_scores_time.php");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(idle.front()->ClosedByServer(2s));
    EXPECT_FALSE(idle.back()->ClosedByServer(100ms));
}

TEST(Transport, ABodyAfterExpectContinueIsRead) {
    testing::RunningServer server("sqlite");
    RawClient client(server.Port());
    const std::string form = "uid=" + kUid + "&name=Ann&time=12&level=1";
    ASSERT_TRUE(
        client.Send("POST /krumbel/db_insert_score.php HTTP/1.1\r\nExpect: 100-continue\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(form.size()) + "\r\n\r\n"));
    // Keeps the body apart from the head, so the server has to deal with the Expect header before
    // any of the form arrives.
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(client.Send(form));
    const auto answers = client.Read(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 200);
    // The stored row shows that the body was read as the form of this request.
    EXPECT_EQ(server.GetOk("db_get_scores.php?lid=1"), Pseudonym(kUid) + "|Ann|12#");
}

}  // namespace
}  // namespace server

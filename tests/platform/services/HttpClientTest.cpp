/*
 * Runs the shared HttpClient against small local servers and checks what ends up in its requests.
 * A worker does the transfer, and a result becomes visible through Poll on the calling thread, so
 * tests pass through PollUntilDone before they read an answer. Because the client outlives each
 * test, the fixture restores its timeouts. One test shuts the client down and shows that it works
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestHttpServer.h"
#include "platform/services/HttpClient.h"

namespace {

using engine::FormFields;
using engine::HttpClient;
using engine::HttpRequest;
using Requests = std::vector<std::shared_ptr<HttpRequest>>;

// A port with a bound socket that never listens: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free port, and getsockname below finds out which. The
        // socket stays bound for the object's lifetime, so the object has to outlive the request
        // that uses its address.
        sockaddr_in address = TestHttpServer::Loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x.php"; }

private:
    int fd = -1;
    int port = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The client is a singleton, so the one-second limits of the timeout test would otherwise
        // apply to the tests after it.
        Client().SetTimeouts(HttpClient::kDefaultConnectTimeout, HttpClient::kDefaultTotalTimeout);
    }

    static HttpClient& Client() { return HttpClient::Instance(); }

    // Polls as a frame loop would until every request is done (bounded, so a fault fails the
    // test instead of hanging it).
    static bool PollUntilDone(const Requests& requests) {
        // 4000 rounds with a pause of 10 ms give up after 40 seconds at the earliest.
        for (int frame = 0; frame < 4000; ++frame) {
            Client().Poll();
            bool all = true;
            // Done covers failure as well as success, so callers still have to check Failed.
            for (const auto& r : requests) all = all && r->IsDone();
            if (all) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Waits without calling Poll, so a test can know that the server has a request while the
    // client has not yet shown any result. Gives up after 2000 pauses of 10 ms, at least 20
    // seconds.
    static bool WaitForRequests(const TestHttpServer& server, size_t count) {
        for (int i = 0; i < 2000 && server.Requests().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return server.Requests().size() >= count;
    }
};

TEST_F(HttpClientTest, GetReturnsTheAnswerText) {
    // The space in front and the newline at the end must arrive untouched; the client does not
    // trim.
    TestHttpServer server(200, " 4711\n");
    auto request = Client().Get(server.Url("/db_get_set_new_board_id.php?uid=ab12"));
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), " 4711\n");
    EXPECT_EQ(request->Error(), "");
    ASSERT_EQ(server.Requests().size(), 1u);
    const TestHttpServer::Received received = server.Requests().at(0);
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.target, "/db_get_set_new_board_id.php?uid=ab12");
}

TEST_F(HttpClientTest, PostFormSendsTheEncodedFieldsInOrder) {
    TestHttpServer server(200, "ok");
    // Covers what the encoding has to keep apart: a space becomes + while a real + becomes %2B, &
    // and = inside a value are escaped, and an empty value keeps its name. Letters outside ASCII
    // go byte by byte, so ż turns into %C5%BC.
    const FormFields fields = {{"uid", "ab12"},
                               {"name", "Zażółć Жук"},
                               {"note", "a&b=c d+e"},
                               {"empty", ""},
                               {"time", "48.25"}};
    auto request = Client().PostForm(server.Url("/db_insert_score.php"), fields);
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->Text(), "ok");
    ASSERT_EQ(server.Requests().size(), 1u);
    const TestHttpServer::Received received = server.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/db_insert_score.php");
    EXPECT_EQ(received.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received.body,
              "uid=ab12&name=Za%C5%BC%C3%B3%C5%82%C4%87+%D0%96%D1%83%D0%BA"
              "&note=a%26b%3Dc+d%2Be&empty=&time=48.25");
}

struct EncodeCase {
    FormFields fields;
    std::string expected;
};

class FormUrlEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(FormUrlEncodeTest, EncodesAsAForm) {
    EXPECT_EQ(engine::FormUrlEncode(GetParam().fields), GetParam().expected);
}

// Letters, digits and * - . _ stay as they are, a space becomes +, and other bytes become % with
// two upper-case hex digits, so ~ gives %7E. Two fields with empty names and values still give
// =&=, while no fields at all give an empty text.
INSTANTIATE_TEST_SUITE_P(Fields, FormUrlEncodeTest,
                         ::testing::Values(EncodeCase{{}, ""}, EncodeCase{{{"a", "b"}}, "a=b"},
                                           EncodeCase{{{"", ""}, {"", ""}}, "=&="},
                                           EncodeCase{{{"k", "*-._~"}}, "k=*-._%7E"},
                                           EncodeCase{{{"k", "100% + 1"}}, "k=100%25+%2B+1"},
                                           EncodeCase{{{"k y", "=&?#/"}}, "k+y=%3D%26%3F%23%2F"},
                                           EncodeCase{{{"k", "ąę\n"}}, "k=%C4%85%C4%99%0A"}));

TEST_F(HttpClientTest, RequestsToOneServerReuseTheConnection) {
    TestHttpServer server(200, "ok", TestHttpServer::Behaviour::KeepAlive);
    auto first = Client().Get(server.Url("/a.php"));
    ASSERT_TRUE(PollUntilDone({first}));
    // Starts after the first request is done, so a connection is free for reuse. The server
    // numbers its connections, and both requests must show number 1 even though one is a GET and
    // the other a POST.
    auto second = Client().PostForm(server.Url("/b.php"), {{"level", "3"}});
    ASSERT_TRUE(PollUntilDone({second}));
    EXPECT_EQ(second->Text(), "ok");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].connection, 1);
    EXPECT_EQ(received[1].connection, 1);
}

TEST_F(HttpClientTest, AnErrorStatusFailsAndKeepsTheText) {
    TestHttpServer server(404, "no such file");
    auto request = Client().Get(server.Url("/missing.php"));
    ASSERT_TRUE(PollUntilDone({request}));
    // An answer with an error status counts as a failure, yet its status and text stay readable,
    // unlike after a refused connection.
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Text(), "no such file");
}

TEST_F(HttpClientTest, ARefusedConnectionFailsWithAnErrorText) {
    RefusingPort port;
    auto request = Client().Get(port.Url());
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_TRUE(request->Failed());
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->Text(), "");
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    TestHttpServer server(200, "", TestHttpServer::Behaviour::NeverAnswer);
    // Sets the connect limit and the total limit. This server takes the request and stays silent,
    // so it is the total time that runs out.
    Client().SetTimeouts(std::chrono::seconds(1), std::chrono::seconds(1));
    auto request = Client().Get(server.Url("/slow.php"));
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_TRUE(request->Failed());
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(HttpClientTest, AnswersBecomeVisibleOnlyInPoll) {
    TestHttpServer server(200, "done");
    auto request = Client().Get(server.Url("/a.php"));
    // Once the server has the request, an unfinished state below can be blamed on the missing Poll
    // and not on a slow start.
    ASSERT_TRUE(WaitForRequests(server, 1));
    // However long the worker has had, nothing changes before the frame's Poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Text(), "");
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_EQ(request->Text(), "done");
}

TEST_F(HttpClientTest, ADroppedRequestIsStillSentAndOrderIsKept) {
    TestHttpServer server(200, "ok");
    // The returned pointer is dropped at once, so the client has to keep alive what it needs for
    // sending.
    Client().PostForm(server.Url("/first.php"), {{"board_id", "1"}});
    Requests kept = {Client().Get(server.Url("/second.php")),
                     Client().Get(server.Url("/third.php"))};
    // Waiting for the two later requests is enough, because the first must reach the server before
    // them.
    ASSERT_TRUE(PollUntilDone(kept));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].target, "/first.php");
    EXPECT_EQ(received[0].body, "board_id=1");
    EXPECT_EQ(received[1].target, "/second.php");
    EXPECT_EQ(received[2].target, "/third.php");
}

TEST_F(HttpClientTest, ShutdownCancelsWhatIsLeftAndALaterRequestStillWorks) {
    TestHttpServer silent(200, "", TestHttpServer::Behaviour::NeverAnswer);
    Requests cancelled = {Client().Get(silent.Url("/hangs.php"))};
    ASSERT_TRUE(WaitForRequests(silent, 1));
    // Added while the first request still hangs, so Shutdown meets one under way and one behind it
    // and has to cancel both.
    cancelled.push_back(Client().Get(silent.Url("/queued.php")));
    Client().Shutdown();
    ASSERT_TRUE(PollUntilDone(cancelled));
    for (const auto& r : cancelled) {
        EXPECT_TRUE(r->Failed());
        EXPECT_NE(r->Error().find("cancelled"), std::string::npos) << r->Error();
    }

    TestHttpServer server(200, "again");
    // No call restarts the client; the next request alone has to bring it back to work.
    auto request = Client().Get(server.Url("/b.php"));
    ASSERT_TRUE(PollUntilDone({request}));
    EXPECT_EQ(request->Text(), "again");
}

}  // namespace

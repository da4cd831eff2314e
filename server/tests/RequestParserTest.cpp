/*
 * Feeds request heads as plain text to ParseHead and checks the state, the status and the fields
 * it reports, with no socket involved. A table covers which heads are complete, unfinished or
 * refused. The other tests cover size limits and what a complete head yields for the path, the
 * framing and the connection.
 */
#include <gtest/gtest.h>

#include "http/RequestParser.h"

namespace server::http {
namespace {

// One head and what must come of it; status is 0 unless the head is refused.
struct Case {
    const char* head;
    Head::State state;
    int status;
};

TEST(RequestParser, RefusesWhatItCannotFrameSafely) {
    using S = Head::State;
    // Bare line feeds and an empty line before the request are accepted. Two equal Content-Length
    // fields pass, but 3 and 4 together are refused, since the body's end would be unclear. The
    // twenty-digit length does not fit in 64 bits and must still count as too large (413), not as
    // malformed (400).
    const Case cases[] = {
        {"GET /a HTTP/1.1\r\nHost: x\r\n\r\n", S::Complete, 0},
        {"GET /a HTTP/1.1\nHost: x\n\n", S::Complete, 0},
        {"\r\nGET /a HTTP/1.1\r\n\r\n", S::Complete, 0},
        {"GET /a HTTP/1.1\r\nHost: x\r\n", S::Incomplete, 0},
        {"GET /a HT", S::Incomplete, 0},
        {"GET /a HTTP/2.0\r\n\r\n", S::Refused, 505},
        {"GET /a FTP/1.1\r\n\r\n", S::Refused, 400},
        {"GET  /a HTTP/1.1\r\n\r\n", S::Refused, 400},
        {"GET a HTTP/1.1\r\n\r\n", S::Refused, 400},
        {"G(T /a HTTP/1.1\r\n\r\n", S::Refused, 400},
        {"GET /a%zz HTTP/1.1\r\n\r\n", S::Refused, 400},
        {"GET /a%00 HTTP/1.1\r\n\r\n", S::Refused, 400},
        {"GET /a HTTP/1.1\r\nHost x\r\n\r\n", S::Refused, 400},
        {"GET /a HTTP/1.1\r\nHost : x\r\n\r\n", S::Refused, 400},
        {"GET /a HTTP/1.1\r\nA: 1\r\n folded\r\n\r\n", S::Refused, 400},
        {"GET /a HTTP/1.1\r\nA: 1\r2\r\n\r\n", S::Refused, 400},
        {"GET /a HTTP/1.1\r\nA: \x01\r\n\r\n", S::Refused, 400},
        {"POST /a HTTP/1.1\r\n\r\n", S::Refused, 411},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", S::Refused, 411},
        {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", S::Refused, 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 16385\r\n\r\n", S::Refused, 413},
        {"POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", S::Refused, 413},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", S::Refused, 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", S::Complete, 0},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nExpect: magic\r\n\r\n", S::Refused, 417},
    };
    for (const Case& c : cases) {
        // A fresh Request for each row, so that nothing carries over from the head before.
        Request request;
        const Head head = ParseHead(c.head, Limits{}, request);
        EXPECT_EQ(head.state, c.state) << c.head;
        EXPECT_EQ(head.status, c.status) << c.head;
    }
}

// A sender that never finishes its line or head must be refused by size alone, or it could make
// the server buffer without end.
TEST(RequestParser, LimitsApplyBeforeTheHeadIsComplete) {
    Limits limits;
    Request request;
    // No line end yet, but already longer than any request line allowed.
    EXPECT_EQ(ParseHead("GET /" + std::string(2100, 'a'), limits, request).status, 414);
    EXPECT_EQ(
        ParseHead("GET /" + std::string(2100, 'a') + " HTTP/1.1\r\n\r\n", limits, request).status,
        414);
    std::string many = "GET / HTTP/1.1\r\n";
    // 65 short fields are refused for their number; the single field of 9000 bytes below is
    // refused for its size.
    for (int i = 0; i < 65; ++i) many += "A" + std::to_string(i) + ": 1\r\n";
    EXPECT_EQ(ParseHead(many + "\r\n", limits, request).status, 431);
    EXPECT_EQ(ParseHead("GET / HTTP/1.1\r\nA: " + std::string(9000, 'b'), limits, request).status,
              431);
}

TEST(RequestParser, ReadsTargetFramingAndConnection) {
    Request request;
    // The target names a host as well, which must not end up in the path. %64 is "d", so the path
    // is decoded to /k/db.php, while the query keeps its escapes for a later step to split and
    // decode.
    Head head = ParseHead(
        "POST http://example.org/k/%64b.php?uid=a%20b HTTP/1.1\r\nContent-Length: 5\r\n"
        "connection: Close\r\nExpect: 100-continue\r\n\r\nabcde",
        Limits{}, request);
    ASSERT_EQ(head.state, Head::State::Complete);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/k/db.php");
    EXPECT_EQ(request.query, "uid=a%20b");
    // Field names match in either case, and the value keeps its own spelling.
    EXPECT_EQ(request.Header("CONNECTION"), "Close");
    EXPECT_EQ(head.bodyLength, 5u);
    EXPECT_FALSE(head.keepAlive);
    EXPECT_TRUE(head.expectContinue);

    // HTTP/1.0 closes by default and stays open only when asked; HTTP/1.1 is the other way round.
    head = ParseHead("GET / HTTP/1.0\r\n\r\n", Limits{}, request);
    EXPECT_FALSE(head.keepAlive);
    head = ParseHead("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", Limits{}, request);
    EXPECT_TRUE(head.keepAlive);
    head = ParseHead("GET / HTTP/1.1\r\n\r\nGET /next HTTP/1.1\r\n\r\n", Limits{}, request);
    EXPECT_TRUE(head.keepAlive);
    // The request line has 14 characters, and two line ends add 4. The length stops there, so the
    // caller knows where the pipelined second request begins.
    EXPECT_EQ(head.length, 18u);
    EXPECT_EQ(request.path, "/");
}

}  // namespace
}  // namespace server::http

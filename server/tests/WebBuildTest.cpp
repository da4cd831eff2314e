/*
 * Starts a server on a throwaway web folder and checks over HTTP how it answers under play/:
 * content types, caching, the gzip copy, revalidation and refusals. The fixture writes the folder
 * and starts the server before each test, and each request goes through a fresh client. The last
 * test needs no running server: it checks that a start without a usable page fails with its
 * reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunningServer.h"
#include "Server.h"
#include "http/StaticFiles.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;

// A web build of three files, one of them with its gzip copy (its bytes need not be gzip here:
// the server sends the file the build made).
class WebBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("krumbel-web-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "sub");
        Write("index.html", "<!doctype html><p>page</p>");
        Write("krumbel.js", "console.log('game');");
        Write("krumbel.js.gz", "GZIPPED-GAME");
        // The length is given because the bytes begin with a zero, at which a plain C string would
        // end, leaving the file empty.
        Write("krumbel.wasm", std::string("\0asm", 4));
        Write("sub/secret.txt", "not served");
        ServerOptions options;
        options.webDir = folder.string();
        // Comes after the files are written, since a folder without index.html stops the start.
        server = std::make_unique<RunningServer>("sqlite", options);
    }
    void TearDown() override {
        // The server goes first, so it is not left running on a folder that is being deleted.
        server.reset();
        fs::remove_all(folder);
    }
    // The answer as sent: no decoding of the gzip copy on the way.
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_decompress(false);
        return client.Get((server->Base() + path).c_str(), headers);
    }
    void Write(const std::string& name, const std::string& body) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(folder / name, std::ios::binary) << body;
    }

    fs::path folder;
    std::unique_ptr<RunningServer> server;
};

TEST_F(WebBuildTest, ThePageIsServedAtPlayAndRevalidatedOnEveryVisit) {
    auto page = Get("play/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<!doctype html><p>page</p>");
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-cache");
    EXPECT_FALSE(page->get_header_value("ETag").empty());
    // Even with a version in the query the page is asked again: it names the new files.
    EXPECT_EQ(Get("play/index.html?v=1")->get_header_value("Cache-Control"), "no-cache");

    // The client does not follow redirects by default, so the 301 itself is seen. The closing
    // slash matters to a browser, which resolves the page's relative links against it.
    auto moved = Get("play");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 301);
    EXPECT_EQ(moved->get_header_value("Location"), "/krumbel/play/");
}

TEST_F(WebBuildTest, TheGzipCopyGoesToBrowsersThatTakeIt) {
    struct Case {
        std::string acceptEncoding;
        bool gzip;
    };
    // Capitals and a lower weight than br still get the gzip copy, while a weight of 0 refuses it.
    // For the empty entry the test adds no header.
    const Case cases[] = {{"gzip, deflate, br", true}, {"br;q=1.0, GZIP;q=0.5", true}, {"*", true},
                          {"gzip;q=0", false},         {"deflate, br", false},         {"", false}};
    for (const Case& c : cases) {
        httplib::Headers headers;
        if (!c.acceptEncoding.empty()) headers.emplace("Accept-Encoding", c.acceptEncoding);
        auto answer = Get("play/krumbel.js", headers);
        ASSERT_TRUE(answer) << c.acceptEncoding;
        EXPECT_EQ(answer->body, c.gzip ? "GZIPPED-GAME" : "console.log('game');")
            << c.acceptEncoding;
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.gzip ? "gzip" : "")
            << c.acceptEncoding;
        // Expected on the plain answer too, so that a shared cache does not hand one form to a
        // browser that asked for the other.
        EXPECT_EQ(answer->get_header_value("Vary"), "Accept-Encoding");
        EXPECT_EQ(answer->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    }
    // A file without a copy goes as it is, with its own type.
    auto wasm = Get("play/krumbel.wasm", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(wasm);
    EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
    EXPECT_EQ(wasm->get_header_value("Content-Encoding"), "");
}

TEST_F(WebBuildTest, AVersionedFileIsKeptForGoodAndAKnownOneIsNotSentAgain) {
    auto versioned = Get("play/krumbel.js?v=0123abcd");
    ASSERT_TRUE(versioned);
    EXPECT_EQ(versioned->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    EXPECT_EQ(Get("play/krumbel.js")->get_header_value("Cache-Control"), "no-cache");

    const std::string etag = versioned->get_header_value("ETag");
    // One matching tag in the list is enough for a 304. The tag came from the address with ?v=, so
    // the query must not alter it.
    auto again = Get("play/krumbel.js", {{"If-None-Match", "\"other\", " + etag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // The gzip copy is another representation with a tag of its own.
    auto zipped = Get("play/krumbel.js", {{"Accept-Encoding", "gzip"}});
    EXPECT_NE(zipped->get_header_value("ETag"), etag);
    // A 304 here would confirm the plain file's bytes to a browser that is due the gzip copy.
    EXPECT_EQ(
        Get("play/krumbel.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", etag}})->status,
        200);
}

TEST_F(WebBuildTest, OnlyTheFilesOfTheFolderAreServedAndOnlyToGetAndHead) {
    // The first three lead to files that exist, so their 404 is a refusal and not a failed lookup.
    for (const std::string path : {"play/sub/secret.txt", "play/../play/index.html",
                                   "play/krumbel.js.gz", "play/missing.js", "play/%2e%2e/x"}) {
        auto answer = Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
    auto posted = server->Post("play/", "a=1");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
    EXPECT_EQ(posted->get_header_value("Allow"), "GET, HEAD");
    // The endpoints beside it still answer.
    EXPECT_NE(Get("db_get_all_boards.php")->status, 404);
}

TEST(WebBuildStartTest, AFolderWithoutAPageStopsTheStartWithTheReason) {
    const fs::path empty =
        fs::temp_directory_path() / ("krumbel-web-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    TestDatabase database("sqlite");
    ServerOptions options;
    options.db = database.Url();
    options.webDir = empty.string();
    options.log = [](std::string_view) {};
    Server server(options);
    std::string error;
    EXPECT_FALSE(server.Start(error));
    EXPECT_NE(error.find("has no index.html"), std::string::npos) << error;
    // This folder was never created, so the start must fail on the folder itself and not on the
    // page.
    options.webDir = (empty / "missing").string();
    Server missing(options);
    EXPECT_FALSE(missing.Start(error));
    // The string still held the first message, so finding this text shows that the second start
    // wrote its own.
    EXPECT_NE(error.find("cannot read the folder"), std::string::npos) << error;
    fs::remove_all(empty);
}

}  // namespace
}  // namespace server::testing

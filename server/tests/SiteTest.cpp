/*
 * Checks the website that the server shows beside the game's own endpoints. Each test fills a
 * fresh database through the same db_*.php calls the game makes, then fetches pages, pictures and
 * the style sheet. Ordinary requests use the HTTP client of RunningServer. Conditional ones go
 * through RawClient, which puts two requests on one connection to see exactly where the first
 * answer ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RawClient.h"
#include "RunningServer.h"
#include "api/Pseudonym.h"

namespace server {
namespace {

// The uids start in lower case, so a search for "Ann" or "Bob" in a page cannot match a uid by
// chance.
const std::string kAnn = "ann638712345678901234";
const std::string kBob = "bob638712345678905678";

// %-escapes every byte but letters and digits, as a browser's form does.
std::string FormText(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and a negative byte would index
    // outside the digits.
    for (const unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: "<" is 0x3C and becomes %3C.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A PNG's width and height from its header chunk.
std::pair<int, int> PngSize(const std::string& png) {
    // 24 bytes hold the signature (8), the chunk's length and type (4 each), then width and height
    // (4 each), which puts the two sizes at offsets 16 and 20. Anything else gives {0, 0}.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The most significant byte comes first: 00 00 00 30 gives 48. The cast keeps bytes from
        // 0x80 up from being sign-extended into the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return static_cast<int>(v);
    };
    return {word(16), word(20)};
}

class SiteTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        server = std::make_unique<testing::RunningServer>(GetParam());
        if (!server->Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
    }

    void Score(const std::string& uid, const std::string& name, const std::string& time,
               int level = 1) {
        // Only the name is escaped, as tests put markup and quotes in it; uids and times are
        // plain.
        server->PostOk("db_insert_score.php", "uid=" + uid + "&name=" + FormText(name) + "&time=" +
                                                  time + "&level=" + std::to_string(level));
    }

    // A published board of the elements ("element_id=..&element_pos_x=..&element_pos_y=..").
    int Board(const std::string& uid, const std::vector<std::string>& inserts) {
        // The server hands out the id as plain text. An empty answer makes stoi throw, which fails
        // the test here.
        const int id = std::stoi(server->GetOk("db_get_set_new_board_id.php?uid=" + uid));
        const std::string board = "board_id=" + std::to_string(id) + "&uid=" + uid;
        // The steps follow the way a board is made: clear it, place the elements, save its
        // settings, mark it as tested, publish it.
        server->PostOk("db_clear_board_elements.php", board);
        for (const std::string& fields : inserts) {
            server->PostOk("db_insert_user_board_elements.php", board + "&" + fields);
        }
        server->PostOk("db_update_user_board_info.php", board + "&diamonds_to_open=1");
        server->GetOk("db_make_player_level_tested.php?bid=" + std::to_string(id) + "&uid=" + uid);
        server->PostOk("db_publish_user_level.php", board);
        return id;
    }

    // Gives -1 when there was no answer at all, which no expected status can match.
    int Status(const std::string& path) {
        auto result = server->Get(path);
        return result ? result->status : -1;
    }

    // The answer to a conditional GET, sent on one connection with a plain GET of the home page
    // after it: a 304 must end where its head ends, or the second answer is lost.
    testing::RawClient::Answer Conditional(const std::string& path, const std::string& tags) {
        testing::RawClient raw(server->Port());
        // Both requests go out in one write. The second has no tag, so its answer must be a full
        // 200.
        raw.Send("GET " + server->Base() + path + " HTTP/1.1\r\nHost: x\r\nIf-None-Match: " + tags +
                 "\r\n\r\nGET " + server->Base() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        const auto answers = raw.Read(2);
        EXPECT_EQ(answers.size(), 2u);
        // The EXPECT above does not stop the test, so this guards the indexing below.
        if (answers.size() != 2) return {};
        EXPECT_EQ(answers[1].status, 200);
        return answers[0];
    }

    std::unique_ptr<testing::RunningServer> server;
};

TEST_P(SiteTest, PagesShowWhatTheGameStored) {
    // Times are shown in minutes and tenths without the last digit: 30.25 as 0:30.2 and 83.45 as
    // 1:23.4.
    Score(kAnn, "Ann", "30.25");
    Score(kBob, "Bob", "83.45");
    server->PostOk("db_insert_score_time.php", "uid=" + kAnn + "&name=Ann&score=1520");
    server->PostOk("db_insert_player_stars.php", "uid=" + kBob + "&name=Bob&score=17");
    const int id = Board(kAnn, {"element_id=1&element_pos_x=0&element_pos_y=0",
                                "element_id=9&element_pos_x=2&element_pos_y=0"});

    const auto home = server->Get("");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->status, 200);
    EXPECT_EQ(home->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(home->body.find("Best 0:30.2 Ann"), std::string::npos);
    EXPECT_NE(home->body.find("Level ID " + std::to_string(id)), std::string::npos);
    // The page names its own icon, so browsers do not ask the site's root for one.
    EXPECT_NE(home->body.find("<link rel=\"icon\""), std::string::npos);

    // Times as the game shows them, best first, each player with their pseudonym.
    const std::string level = server->GetOk("levels/1");
    const std::size_t ann = level.find("Ann"), bob = level.find("Bob");
    // Both must be found first, since comparing a position with npos would say nothing about their
    // order.
    ASSERT_NE(ann, std::string::npos);
    ASSERT_NE(bob, std::string::npos);
    EXPECT_LT(ann, bob);
    EXPECT_NE(level.find("1:23.4"), std::string::npos);
    EXPECT_NE(level.find(Pseudonym(kAnn)), std::string::npos);
    EXPECT_EQ(level.find(kAnn), std::string::npos) << "a uid never leaves the server";
    // 1520 is shown with a thin space between the thousands and the hundreds.
    EXPECT_NE(server->GetOk("time").find("1\u2009520"), std::string::npos);
    EXPECT_NE(server->GetOk("players").find("Bob"), std::string::npos);
    // No score was sent for level 2, so its page must exist and say that it is empty.
    EXPECT_NE(server->GetOk("levels/2").find("No entries yet"), std::string::npos);
    const std::string board = server->GetOk("boards/" + std::to_string(id));
    EXPECT_NE(board.find("preview/board-" + std::to_string(id) + "-large.png"), std::string::npos);
    EXPECT_NE(server->GetOk("boards").find("boards/" + std::to_string(id)), std::string::npos);
}

TEST_P(SiteTest, NamesFromPlayersAreShownAsText) {
    Score(kAnn, "<script>x()</script>", "20");
    Score(kBob, "Tom & \"Jerry's\"", "21");
    // The markup name holds the best time, 20, so it shows on the home page as well as on the
    // level's page. The second name is looked for on the level's page only.
    for (const char* page : {"", "levels/1"}) {
        SCOPED_TRACE(page);
        const std::string html = server->GetOk(page);
        EXPECT_EQ(html.find("<script>"), std::string::npos);
        EXPECT_NE(html.find("&lt;script&gt;x()&lt;/script&gt;"), std::string::npos);
    }
    // Ampersand and both kinds of quote are escaped too, so a name could not break out of an
    // attribute either.
    EXPECT_NE(server->GetOk("levels/1").find("Tom &amp; &quot;Jerry&#39;s&quot;"),
              std::string::npos);
    // And no page runs a script at all.
    const auto page = server->Get("levels/1");
    ASSERT_TRUE(page);
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
              std::string::npos);
}

TEST_P(SiteTest, AnswersCarryATagAndAMatchGets304) {
    Score(kAnn, "Ann", "30");
    const auto first = server->Get("levels/1");
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    // An empty tag would make the cases below meaningless, so the test stops here.
    ASSERT_FALSE(tag.empty());
    // no-cache lets a browser keep the page but makes it ask each time, which is what the 304
    // answers are for.
    EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");
    struct Case {
        std::string ifNoneMatch;
        int status;
    };
    // A match counts when the tag is given alone, marked weak with W/, in a list, or as the star
    // for any version. Only a foreign tag gets the whole page.
    for (const Case& c : {Case{tag, 304}, Case{"W/" + tag, 304}, Case{"\"x\", " + tag, 304},
                          Case{"*", 304}, Case{"\"other\"", 200}}) {
        SCOPED_TRACE(c.ifNoneMatch);
        const auto again = Conditional("levels/1", c.ifNoneMatch);
        EXPECT_EQ(again.status, c.status);
        EXPECT_EQ(again.body.empty(), c.status == 304);
    }
    // A write through the server changes the page at once, and so its tag.
    Score(kBob, "Bob", "20");
    // The old tag no longer matches, so the full page comes back with the new score in it.
    const auto changed = Conditional("levels/1", tag);
    EXPECT_EQ(changed.status, 200);
    EXPECT_NE(changed.body.find("Bob"), std::string::npos);
    const auto now = server->Get("levels/1");
    ASSERT_TRUE(now);
    EXPECT_NE(now->get_header_value("ETag"), tag);

    // The style sheet carries a tag and answers 304 as the pages do.
    const auto style = server->Get("site.css");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_EQ(Conditional("site.css", style->get_header_value("ETag")).status, 304);
}

TEST_P(SiteTest, PreviewsAreDrawnForPublishedBoardsOnly) {
    // Three cells wide, two high: 16 pixels a cell in a thumbnail, 32 in the large picture.
    const int id = Board(kAnn, {"element_id=1&element_pos_x=0&element_pos_y=0",
                                "element_id=4&element_pos_x=2&element_pos_y=1",
                                "element_id=9&element_pos_x=1&element_pos_y=0"});
    const std::string name = "preview/board-" + std::to_string(id);
    const auto thumbnail = server->Get(name + ".png");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->status, 200);
    EXPECT_EQ(thumbnail->get_header_value("Content-Type"), "image/png");
    // 3 cells of 16 pixels by 2 of 16 give 48 by 32; the large picture at 32 a cell gives 96 by
    // 64.
    EXPECT_EQ(PngSize(thumbnail->body), std::make_pair(48, 32));
    EXPECT_EQ(PngSize(server->GetOk(name + "-large.png")), std::make_pair(96, 64));
    EXPECT_EQ(Conditional(name + ".png", thumbnail->get_header_value("ETag")).status, 304);
    // Classic level 1 as its board file lays it out.
    EXPECT_GT(PngSize(server->GetOk("preview/level-1.png")).first, 0);

    // Saved again, the board is its author's until it is tested and published anew.
    const std::string board = "board_id=" + std::to_string(id) + "&uid=" + kAnn;
    // These are the first steps of Board again, without marking it as tested or publishing it.
    server->PostOk("db_clear_board_elements.php", board);
    server->PostOk("db_insert_user_board_elements.php",
                   board + "&element_id=1&element_pos_x=0&element_pos_y=0");
    server->PostOk("db_update_user_board_info.php", board + "&diamonds_to_open=1");
    // The picture must go together with the page, or it would still show a board that is no longer
    // public.
    EXPECT_EQ(Status(name + ".png"), 404);
    EXPECT_EQ(Status("boards/" + std::to_string(id)), 404);
}

TEST_P(SiteTest, WhatIsNoPageIsRefusedClearly) {
    struct Case {
        std::string path;
        int status;
    };
    // "levels/01" is refused, so a level has one address only. The database has no boards, yet
    // page 1 of the list is a valid empty page, while pages 7 and -1 are not. The
    // db_get_scores.php row shows that the game's endpoints still answer beside the pages.
    for (const Case& c :
         {Case{"levels/0", 404}, Case{"levels/01", 404}, Case{"levels/999", 404},
          Case{"levels/x", 404}, Case{"boards/12345", 404}, Case{"boards?order=sideways", 404},
          Case{"boards?page=7", 404}, Case{"boards?page=-1", 404},
          Case{"boards?page=1&order=rating", 200}, Case{"preview/board-99.png", 404},
          Case{"preview/level-999.png", 404}, Case{"preview/nothing.png", 404},
          Case{"db_get_scores.php?lid=1", 200}, Case{"nothing.php", 404}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Status(c.path), c.status);
    }
    const auto missing = server->Get("levels/999");
    ASSERT_TRUE(missing);
    // A refusal still comes with a text that a visitor can read.
    EXPECT_NE(missing->body.find("There is no such page here."), std::string::npos);
    const auto posted = server->Post("levels/1", "a=1");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
    // A 405 has to name the methods that would work.
    EXPECT_EQ(posted->get_header_value("Allow"), "GET, HEAD");
}

// Runs every test of the fixture once for each name in kBackends; SetUp skips those whose database
// is not available.
INSTANTIATE_TEST_SUITE_P(Backends, SiteTest, ::testing::ValuesIn(testing::kBackends));

}  // namespace
}  // namespace server

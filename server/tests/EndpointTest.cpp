/*
 * Drives a running server over HTTP and checks the text, JSON and status codes it answers with,
 * once per storage back end. The fixture starts a server for each test, and its helpers play the
 * game's request sequences, so tests build boards the way a client does. Order matters throughout:
 * clearing opens a save, inserts fill it, the info update commits it, and only then can a board be
 * marked tested and published. A derived fixture adds low write limits and a trusted proxy to test
 * the refusals by address.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "RawClient.h"
#include "RunningServer.h"
#include "api/ClassicLevels.h"
#include "api/Pseudonym.h"

namespace server {
namespace {

using nlohmann::json;

const std::string kAlice = "aB3dE5gH7j638712345678901234";
const std::string kBob = "Zy9xW8vU7t638712345678905678";

// The parameter names the back end. Several tests expect empty lists or exact row counts, so they
// depend on a store that nothing else has written to.
class EndpointTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        server = std::make_unique<testing::RunningServer>(GetParam());
        // Skipping in SetUp keeps the test body from running, so no test has to check availability
        // itself.
        if (!server->Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
    }

    // The game's save sequence: clear, one insert per element, info update.
    int SaveBoard(const std::string& uid, const std::vector<std::string>& inserts, int diamonds) {
        // A player's untouched empty board is given out again, while a board that holds elements
        // is not. A second call for the same player after such a save therefore works on another
        // board.
        const int id = std::stoi(server->GetOk("db_get_set_new_board_id.php?uid=" + uid));
        // The clear must come first, because inserts and the info update are refused with 409
        // while no save is open.
        server->PostOk("db_clear_board_elements.php",
                       "board_id=" + std::to_string(id) + "&uid=" + uid);
        for (const std::string& fields : inserts) {
            server->PostOk("db_insert_user_board_elements.php",
                           "board_id=" + std::to_string(id) + "&" + fields + "&uid=" + uid);
        }
        server->PostOk("db_update_user_board_info.php",
                       "board_id=" + std::to_string(id) +
                           "&diamonds_to_open=" + std::to_string(diamonds) + "&uid=" + uid);
        return id;
    }

    // Returns a board that is on the public list. The mark has to follow the save, since saving
    // makes a board untested again, and it has to precede publishing, which is refused for an
    // untested board.
    int PublishedBoard(const std::string& uid) {
        const int id = SaveBoard(uid, {"element_id=1&element_pos_x=0&element_pos_y=0"}, 1);
        server->GetOk("db_make_player_level_tested.php?bid=" + std::to_string(id) + "&uid=" + uid);
        server->PostOk("db_publish_user_level.php",
                       "board_id=" + std::to_string(id) + "&uid=" + uid);
        return id;
    }

    // A request that got no answer gives -1, which equals no HTTP status, so a broken connection
    // shows up as a failed expectation and not as a crash.
    int Status(httplib::Result result) { return result ? result->status : -1; }

    std::unique_ptr<testing::RunningServer> server;
};

// Follows one board through its whole life: saved, tested, published, rated, finished, saved again
// and deleted.
TEST_P(EndpointTest, ABoardIsSavedLoadedTestedAndPublished) {
    const int id = SaveBoard(kAlice,
                             {"element_id=8&element_pos_x=4&element_pos_y=-2&special_value=12",
                              "element_id=3&element_pos_x=0.5&element_pos_y=7",
                              "element_id=1&element_pos_x=1&element_pos_y=1"},
                             3);
    const std::string bid = std::to_string(id);
    const json elements = json::parse(server->GetOk("get_all_board_elements.php?bid=" + bid));
    ASSERT_EQ(elements.size(), 3u);
    // Elements come back in the order they were inserted, with the numbers written as JSON
    // numbers.
    EXPECT_EQ(elements[0], json::parse(R"({"block_id":8,"special_value":12,"posX":4,"posY":-2})"));
    EXPECT_EQ(elements[1]["posX"], 0.5);
    // The second element was sent without a special value, which reads back as 0.
    EXPECT_EQ(elements[1]["special_value"], 0);
    EXPECT_EQ(server->GetOk("get_diamonds_to_complete.php?bid=" + bid), "3");

    // The spellings direcion here and diamods_to_complete below are the ones the requests and
    // answers carry, so they have to match the server exactly.
    json mine = json::parse(
        server->GetOk("db_get_user_boards.php?uid=" + kAlice + "&order_by=id&direcion=DESC"));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["id"], id);
    // Answers show a pseudonym in place of the player's id, so a reader of the list cannot learn
    // the id that writes are made with.
    EXPECT_EQ(mine[0]["uid"], Pseudonym(kAlice));
    EXPECT_EQ(mine[0]["diamods_to_complete"], 3);
    EXPECT_EQ(mine[0]["tested"], 0);
    EXPECT_EQ(mine[0]["is_alive"], 0);
    for (const char* member : {"rating", "creation_date", "publish_date", "finished_count"}) {
        EXPECT_TRUE(mine[0].contains(member)) << member;
    }

    // Untested boards are not published, and the list shows published boards only.
    EXPECT_EQ(
        Status(server->Post("db_publish_user_level.php", "board_id=" + bid + "&uid=" + kAlice)),
        409);
    EXPECT_EQ(server->GetOk("db_get_all_boards.php?order_by=publish_date&direcion=DESC&bid=0"),
              "[]");
    server->GetOk("db_make_player_level_tested.php?bid=" + bid + "&uid=" + kAlice);
    server->PostOk("db_publish_user_level.php", "board_id=" + bid + "&uid=" + kAlice);
    json all = json::parse(
        server->GetOk("db_get_all_boards.php?order_by=publish_date&direcion=DESC&bid=0"));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["is_alive"], 1);
    // The time comes from the server's clock, so the test can only ask that it was set.
    EXPECT_GT(all[0]["publish_date"].get<long long>(), 0);
    EXPECT_EQ(
        json::parse(server->GetOk("db_get_all_boards.php?order_by=rating&direcion=ASC&bid=" + bid))
            .size(),
        1u);
    // No board has the next id, and a filter that matches nothing gives an empty list, not an
    // error.
    EXPECT_EQ(server->GetOk("db_get_all_boards.php?order_by=id&direcion=DESC&bid=" +
                            std::to_string(id + 1)),
              "[]");

    server->PostOk("db_rate_player_challenge_level.php",
                   "level=" + bid + "&rating=5&uid=" + kAlice);
    server->PostOk("db_rate_player_challenge_level.php", "level=" + bid + "&rating=2&uid=" + kBob);
    server->PostOk("db_rate_player_challenge_level.php", "level=" + bid + "&rating=4&uid=" + kBob);
    server->PostOk("db_increment_player_challenge_completed.php", "level=" + bid + "&uid=" + kBob);
    all = json::parse(
        server->GetOk("db_get_all_boards.php?order_by=finished_count&direcion=DESC&bid=0"));
    // Bob's 4 replaces his 2, so the mean is (5 + 4) / 2 = 4.5. Had all three ratings counted, it
    // would be 11 / 3.
    EXPECT_EQ(all[0]["rating"], 4.5);
    EXPECT_EQ(all[0]["finished_count"], 1);

    // Saving again makes the board untested and private, as the publish dialog warns.
    SaveBoard(kAlice, {}, 0);
    // SaveBoard above was given a different board, because this one is no longer empty. These two
    // requests open and commit a save on the published board itself, and that commit takes it off
    // the list.
    server->PostOk("db_clear_board_elements.php", "board_id=" + bid + "&uid=" + kAlice);
    server->PostOk("db_update_user_board_info.php",
                   "board_id=" + bid + "&diamonds_to_open=1&uid=" + kAlice);
    EXPECT_EQ(server->GetOk("db_get_all_boards.php?order_by=id&direcion=DESC&bid=0"), "[]");

    EXPECT_EQ(server->PostOk("db_delete_user_level.php", "board_id=" + bid + "&uid=" + kAlice),
              "level deleted");
    // A deleted board is answered with 404, which tells it apart from an existing board without
    // elements.
    EXPECT_EQ(Status(server->Get("get_all_board_elements.php?bid=" + bid)), 404);
}

// Bob's 90 must not replace his 83, and his 10 belongs to level 8, so neither may appear in the
// list of level 7.
TEST_P(EndpointTest, ClassicRankingInBothRowForms) {
    server->PostOk("db_insert_score.php", "uid=" + kAlice + "&name=Alice&time=48.25&level=7");
    server->PostOk("db_insert_score.php", "uid=" + kBob + "&name=Bob&time=83&level=7");
    server->PostOk("db_insert_score.php", "uid=" + kBob + "&name=Bob&time=90&level=7");
    server->PostOk("db_insert_score.php", "uid=" + kBob + "&name=Bob&time=10&level=8");
    const std::string a = Pseudonym(kAlice), b = Pseudonym(kBob);
    // With a uid each row starts with its place; without one the row starts at the player. Fields
    // are split by | and every row ends with #.
    EXPECT_EQ(server->GetOk("db_get_scores.php?uid=" + kBob + "&lid=7"),
              "1|" + a + "|Alice|48.25#2|" + b + "|Bob|83#");
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=7"), a + "|Alice|48.25#" + b + "|Bob|83#");
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=9"), "");

    // Stars: other players' better times on that level.
    const json better = json::parse(server->PostOk("dn_get_starts_for_this_level.php",
                                                   "uid=" + kBob + "&time=83&level=7&name=Bob"));
    // Only Alice's 48.25 beats Bob's 83, and Bob's own time is not in the list.
    EXPECT_EQ(better, json::parse(R"([{"players_times":48.25}])"));
    EXPECT_EQ(server->PostOk("dn_get_starts_for_this_level.php",
                             "uid=" + kAlice + "&time=48.25&level=7&name=Alice"),
              "[]");
}

// The stars request carries the player's best time, which the server keeps as their score:
// asked before or after the ranking label reports it, the stars count the rows above the
// player in the list.
TEST_P(EndpointTest, StarsAndTheListAgreeWhicheverComesFirst) {
    // Three other players with 12, 40 and 90 seconds give places to fall between.
    server->PostOk("db_insert_score.php", "uid=early1&name=Early&time=40&level=3");
    server->PostOk("db_insert_score.php", "uid=fast1&name=Fast&time=12&level=3");
    server->PostOk("db_insert_score.php", "uid=slow1&name=Slow&time=90&level=3");
    // Reads a player's place out of the row text, or 0 if the player is missing. It finds the
    // pseudonym, goes back to the # that ended the row before and parses the number after it. In
    // "1|x|Fast|12#2|y|Early|40#" the search for y goes back to the # after 12 and reads 2; the
    // first row has no # before it and is read from the start.
    const auto place = [this](const std::string& uid) {
        const std::string rows = server->GetOk("db_get_scores.php?uid=" + uid + "&lid=3");
        const std::string mine = Pseudonym(uid) + "|";
        const size_t at = rows.find(mine);
        if (at == std::string::npos) return 0;
        const size_t start = rows.rfind('#', at);
        return std::stoi(rows.substr(start == std::string::npos ? 0 : start + 1));
    };
    // Counts the times listed as better. The request also records the time it carries, so where
    // these calls stand among the others matters.
    const auto better = [this](const std::string& uid, const std::string& time) {
        const std::string name = uid == kAlice ? "Alice" : "Bob";
        return json::parse(server->PostOk("dn_get_starts_for_this_level.php",
                                          "uid=" + uid + "&time=" + time + "&level=3&name=" + name))
            .size();
    };
    // Stars first: the time is recorded then and there, and the report that follows changes
    // nothing. An equal time reached earlier (Early's 40) stays above.
    EXPECT_EQ(better(kAlice, "40"), 2u);
    // The order is 12, Early's 40, Alice's 40, then 90: two rows are above her, which matches the
    // two better times.
    EXPECT_EQ(place(kAlice), 3);
    server->PostOk("db_insert_score.php", "uid=" + kAlice + "&name=Alice&time=40&level=3");
    EXPECT_EQ(place(kAlice), 3);
    EXPECT_EQ(better(kAlice, "40"), 2u);
    // Report first, then stars.
    server->PostOk("db_insert_score.php", "uid=" + kBob + "&name=Bob&time=20&level=3");
    // Only the 12 is ahead of Bob's 20, so he is second and has one better time.
    EXPECT_EQ(place(kBob), 2);
    EXPECT_EQ(better(kBob, "20"), 1u);
    // A slower time asked about never worsens the stored one.
    EXPECT_EQ(better(kBob, "80"), 1u);
    EXPECT_EQ(place(kBob), 2);
    // The row still shows 20, so the 80 in the last request was not stored.
    EXPECT_NE(server->GetOk("db_get_scores.php?lid=3").find(Pseudonym(kBob) + "|Bob|20#"),
              std::string::npos);
}

// Scores rank the highest first, unlike times. The two insert endpoints used here feed the same
// list, so both players appear in it together.
TEST_P(EndpointTest, TimeChallengeAndBestPlayers) {
    server->PostOk("db_insert_score_time.php", "uid=" + kAlice + "&name=Alice&score=1520");
    server->PostOk("db_insert_time_highscore.php", "uid=" + kBob + "&name=Bob&score=900");
    const std::string a = Pseudonym(kAlice), b = Pseudonym(kBob);
    EXPECT_EQ(server->GetOk("db_get_scores_time.php?uid=" + kBob),
              "1|" + a + "|Alice|1520#2|" + b + "|Bob|900#");
    EXPECT_EQ(server->GetOk("db_get_scores_time.php"), a + "|Alice|1520#" + b + "|Bob|900#");
    // This form gives scores as JSON strings, so "1520" in quotes is expected and a bare number
    // would fail.
    EXPECT_EQ(json::parse(server->GetOk("db_get_best_players_time.php")),
              json::parse(R"([{"uid":")" + a + R"(","name":"Alice","score":"1520"},{"uid":")" + b +
                          R"(","name":"Bob","score":"900"}])"));

    // Bob's 31 stars put him ahead of Alice's 14, and his row carries the name sent with this
    // request, not the earlier one.
    server->PostOk("db_insert_player_stars.php", "uid=" + kAlice + "&name=Alice&score=14");
    server->PostOk("db_insert_player_stars.php", "uid=" + kBob + "&name=Bobby&score=31");
    const json stars = json::parse(server->GetOk("db_get_best_players_stars.php"));
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0]["name"], "Bobby");
    EXPECT_EQ(stars[0]["score"], "31");
    EXPECT_EQ(stars[1]["uid"], a);
}

// Times on a board made by a player rank like classic ones, lowest first, so Bob's 12.5 comes
// before the author's 20.
TEST_P(EndpointTest, PlayersLevelRanking) {
    const int id = PublishedBoard(kAlice);
    const std::string bid = std::to_string(id);
    server->PostOk("db_insert_score_player_challenge.php",
                   "uid=" + kBob + "&name=Bob&time=12.5&level=" + bid);
    server->PostOk("db_insert_score_player_challenge.php",
                   "uid=" + kAlice + "&name=Alice&time=20&level=" + bid);
    EXPECT_EQ(server->GetOk("db_get_scores_player_challenge.php?uid=" + kAlice + "&lid=" + bid),
              "1|" + Pseudonym(kBob) + "|Bob|12.5#2|" + Pseudonym(kAlice) + "|Alice|20#");
    // The next id belongs to no board, so the time is refused with 404 instead of starting a list
    // for it.
    EXPECT_EQ(
        Status(server->Post("db_insert_score_player_challenge.php",
                            "uid=" + kBob + "&name=Bob&time=1&level=" + std::to_string(id + 1))),
        404);
}

// Each write by Bob on Alice's board is refused with 403, and the board must be unchanged at the
// end.
TEST_P(EndpointTest, AForeignUidCannotClearDeleteOrPublish) {
    const int id = SaveBoard(kAlice, {"element_id=4&element_pos_x=1&element_pos_y=2"}, 1);
    const std::string bid = std::to_string(id);
    EXPECT_EQ(
        Status(server->Post("db_clear_board_elements.php", "board_id=" + bid + "&uid=" + kBob)),
        403);
    EXPECT_EQ(Status(server->Post("db_delete_user_level.php", "board_id=" + bid + "&uid=" + kBob)),
              403);
    EXPECT_EQ(Status(server->Get("db_make_player_level_tested.php?bid=" + bid + "&uid=" + kBob)),
              403);
    // Alice marks the board herself first, so that Bob's attempt to publish fails on ownership and
    // not because the board is untested.
    server->GetOk("db_make_player_level_tested.php?bid=" + bid + "&uid=" + kAlice);
    EXPECT_EQ(Status(server->Post("db_publish_user_level.php", "board_id=" + bid + "&uid=" + kBob)),
              403);
    // Without an open save, not even the owner writes into the board.
    EXPECT_EQ(
        Status(server->Post(
            "db_insert_user_board_elements.php",
            "board_id=" + bid + "&element_id=11&element_pos_x=1&element_pos_y=1&uid=" + kAlice)),
        409);
    // Committing needs an open save just as inserting does; none is open since SaveBoard committed
    // the last one.
    EXPECT_EQ(Status(server->Post("db_update_user_board_info.php",
                                  "board_id=" + bid + "&diamonds_to_open=0&uid=" + kAlice)),
              409);
    const json elements = json::parse(server->GetOk("get_all_board_elements.php?bid=" + bid));
    ASSERT_EQ(elements.size(), 1u);
    // Block 4 is the element saved at the start, so the refused block 11 was not written.
    EXPECT_EQ(elements[0]["block_id"], 4);
    EXPECT_EQ(server->GetOk("db_get_all_boards.php?order_by=id&direcion=DESC&bid=0"), "[]");
}

// The unfinished save holds one element and the stored board two, so the count shows which of them
// is being read.
TEST_P(EndpointTest, ASaveAbandonedHalfWayLeavesTheOldBoard) {
    const int id = SaveBoard(kAlice,
                             {"element_id=4&element_pos_x=1&element_pos_y=2",
                              "element_id=5&element_pos_x=2&element_pos_y=2"},
                             1);
    const std::string bid = std::to_string(id);
    server->PostOk("db_clear_board_elements.php", "board_id=" + bid + "&uid=" + kAlice);
    server->PostOk(
        "db_insert_user_board_elements.php",
        "board_id=" + bid + "&element_id=6&element_pos_x=0&element_pos_y=0&uid=" + kAlice);
    // The game closes here: the stored board is still the whole previous one.
    EXPECT_EQ(json::parse(server->GetOk("get_all_board_elements.php?bid=" + bid)).size(), 2u);
    EXPECT_EQ(server->GetOk("get_diamonds_to_complete.php?bid=" + bid), "1");
}

TEST_P(EndpointTest, BadRequestsAreRefusedAndStoreNothing) {
    const int id = SaveBoard(kAlice, {}, 0);
    const std::string bid = std::to_string(id);
    // A save is left open during the refusals. An insert that was wrongly accepted would go into
    // it and show up once it is committed at the end.
    server->PostOk("db_clear_board_elements.php", "board_id=" + bid + "&uid=" + kAlice);
    // The form is a std::string because most cases build it around the board's id, while the file
    // names are plain literals.
    struct Case {
        const char* file;
        std::string form;
        int status;
    };
    // Several cases sit right next to a valid value: ratings 0 and 6 beside the accepted 1 to 5,
    // and one level past the last classic one. The id 99999999999 is larger than a 32-bit int can
    // hold, %zz is no percent escape, and the byte %FF is never valid UTF-8.
    const Case posts[] = {
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&element_id=13&element_pos_x=0&element_pos_y=0", 400},
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&element_id=2&element_pos_x=10001&element_pos_y=0", 400},
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&element_id=2&element_pos_x=nan&element_pos_y=0", 400},
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&element_id=8&element_pos_x=0&element_pos_y=0&special_value=1000",
         400},
        {"db_insert_user_board_elements.php", "board_id=" + bid + "&element_id=2&element_pos_x=0",
         400},
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&board_id=1&element_id=2&element_pos_x=0&element_pos_y=0", 400},
        {"db_insert_score.php", "uid=" + kBob + "&name=Bob&time=-1&level=1", 400},
        {"db_insert_score.php", "uid=" + kBob + "&name=Bob&time=1e8&level=1", 400},
        {"db_insert_score.php", "uid=" + kBob + "&name=Bob&time=12&level=1000", 400},
        {"db_insert_score.php", "uid=bob%27%3B--&name=Bob&time=12&level=1", 400},
        {"db_insert_score.php", "uid=" + kBob + "&name=%FF&time=12&level=1", 400},
        {"db_insert_score_time.php", "uid=" + kBob + "&name=Bob&score=12.5", 400},
        {"db_rate_player_challenge_level.php", "level=" + bid + "&rating=6&uid=" + kBob, 400},
        {"db_rate_player_challenge_level.php", "level=" + bid + "&rating=0&uid=" + kBob, 400},
        {"db_update_user_board_info.php", "board_id=" + bid + "&diamonds_to_open=-1", 400},
        {"db_clear_board_elements.php", "board_id=0&uid=" + kAlice, 400},
        {"db_clear_board_elements.php", "board_id=99999999999&uid=" + kAlice, 400},
        {"db_insert_player_stars.php", "uid=" + kBob + "&name=Bob&score=%zz", 400},
        // What no play can give: a time of 0, a level the game does not have, more stars than
        // its levels hold.
        {"db_insert_score.php", "uid=" + kBob + "&name=Bob&time=0&level=1", 400},
        {"db_insert_score.php",
         "uid=" + kBob + "&name=Bob&time=5&level=" + std::to_string(kClassicLevelCount + 1), 400},
        {"db_insert_score_player_challenge.php", "uid=" + kBob + "&name=Bob&time=0&level=" + bid,
         400},
        {"dn_get_starts_for_this_level.php", "uid=" + kBob + "&time=-0.5&level=1&name=Bob", 400},
        {"db_insert_player_stars.php",
         "uid=" + kBob + "&name=Bob&score=" + std::to_string(10 * kClassicLevelCount + 1), 400},
        {"db_insert_time_highscore.php", "uid=" + kBob + "&name=Bob&score=-1", 400},
        // The writes that change a board or a count name their player.
        {"db_insert_user_board_elements.php",
         "board_id=" + bid + "&element_id=2&element_pos_x=0&element_pos_y=0", 400},
        {"db_update_user_board_info.php", "board_id=" + bid + "&diamonds_to_open=0", 400},
        {"db_increment_player_challenge_completed.php", "level=" + bid, 400},
    };
    // The file and form are printed on failure, since all cases fail at this same line.
    for (const Case& c : posts) {
        EXPECT_EQ(Status(server->Post(c.file, c.form)), c.status) << c.file << " " << c.form;
    }
    // Sort keys and directions with SQL added to them are refused outright. A uid that is present
    // but empty is refused too, though leaving it out is allowed. An unknown file gives 404, and a
    // known one asked for with the wrong method gives 405.
    const std::pair<std::string, int> gets[] = {
        {"db_get_all_boards.php?order_by=id;DROP TABLE boards&direcion=DESC&bid=0", 400},
        {"db_get_all_boards.php?order_by=id%20DESC%2C(SELECT%201)&direcion=DESC&bid=0", 400},
        {"db_get_all_boards.php?order_by=id&direcion=DESC;--&bid=0", 400},
        {"db_get_all_boards.php?order_by=id&direcion=DESC&bid=-1", 400},
        {"db_get_user_boards.php?uid=" + kAlice + "&order_by=name&direcion=DESC", 400},
        {"db_get_scores.php?lid=abc", 400},
        {"db_get_scores.php?uid=&lid=1", 400},
        {"db_make_player_level_tested.php?bid=" + bid, 400},
        {"get_all_board_elements.php", 400},
        {"no_such_file.php", 404},
        {"db_insert_score.php", 405},
    };
    for (const auto& [target, status] : gets) {
        EXPECT_EQ(Status(server->Get(target)), status) << target;
    }
    // The refused scores left no row behind in any of the three rankings.
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=1"), "");
    EXPECT_EQ(server->GetOk("db_get_scores_time.php"), "");
    EXPECT_EQ(server->GetOk("db_get_best_players_stars.php"), "[]");
    // The save opened at the start can still be committed after all the refusals, and it holds no
    // elements.
    server->PostOk("db_update_user_board_info.php",
                   "board_id=" + bid + "&diamonds_to_open=0&uid=" + kAlice);
    EXPECT_EQ(server->GetOk("get_all_board_elements.php?bid=" + bid), "[]");
    // The tables survived the order_by attempts.
    EXPECT_EQ(server->GetOk("get_diamonds_to_complete.php?bid=" + bid), "0");
}

// The characters |, # and line break would split a row in two, so they must not survive in a name.
TEST_P(EndpointTest, NamesCannotBreakTheRankingText) {
    server->PostOk(
        "db_insert_score.php",
        "uid=" + kAlice + "&name=" + "Ev%7Cil%23Name%0Awith+a+very+long+tail&time=5&level=2");
    // The escapes stand for |, # and a newline. They are dropped, and the rest is cut, leaving 19
    // characters without a trailing space.
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=2"),
              Pseudonym(kAlice) + "|EvilNamewith a very|5#");
    // This name consists of separators alone, so nothing is left of it and the row shows Player
    // instead.
    server->PostOk("db_insert_score.php", "uid=" + kBob + "&name=%7C%23&time=6&level=2");
    EXPECT_EQ(
        server->GetOk("db_get_scores.php?uid=" + kBob + "&lid=2"),
        "1|" + Pseudonym(kAlice) + "|EvilNamewith a very|5#2|" + Pseudonym(kBob) + "|Player|6#");
}

// Sends raw bytes, because an ordinary HTTP client would not produce most of these requests.
TEST_P(EndpointTest, TransportLimits) {
    const std::string post = "POST " + server->Base() +
                             "db_insert_score.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string form = "uid=" + kAlice + "&name=A&time=1&level=1";
    // No body follows, so the answer has to come from the announced length alone.
    EXPECT_EQ(testing::RawStatus(server->Port(), post + "Content-Length: 20000\r\n\r\n"), 413);
    char chunk[16];
    // A chunk starts with its size in hexadecimal. The form has 54 bytes, so this line reads 36.
    std::snprintf(chunk, sizeof chunk, "%zx\r\n", form.size());
    // The chunked body itself is well formed; it is refused because the server wants a
    // Content-Length.
    EXPECT_EQ(testing::RawStatus(server->Port(), post + "Transfer-Encoding: chunked\r\n\r\n" +
                                                     chunk + form + "\r\n0\r\n\r\n"),
              411);
    EXPECT_EQ(testing::RawStatus(server->Port(), post + "\r\n" + form), 411);
    // The length has to be plain digits: 1e3 is neither read as 1000 nor cut short to 1.
    EXPECT_EQ(testing::RawStatus(server->Port(), post + "Content-Length: 1e3\r\n\r\n"), 400);
    // The filler makes the request target longer than the server accepts, which has a status of
    // its own, 414.
    EXPECT_EQ(
        testing::RawStatus(server->Port(), "GET " + server->Base() + "db_get_scores.php?lid=1&x=" +
                                               std::string(3000, 'a') + " HTTP/1.1\r\n\r\n"),
        414);
    EXPECT_EQ(testing::RawStatus(server->Port(), "garbage\r\n\r\n"), 400);
    // The same form with a length and a form type is fine, under any other type it is not.
    const std::string length = "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n";
    EXPECT_EQ(testing::RawStatus(server->Port(), post + length + form), 200);
    std::string plain = post;
    // 33 is the length of the type being replaced, so the line break after it stays and the header
    // remains whole.
    plain.replace(plain.find("application/x-www-form-urlencoded"), 33, "text/plain");
    EXPECT_EQ(testing::RawStatus(server->Port(), plain + length + form), 415);
    // The file name exists only below the server's base path; at the root it is not found.
    EXPECT_EQ(testing::RawStatus(server->Port(), "GET /db_get_scores_time.php HTTP/1.1\r\n\r\n"),
              404);
    // Only the one well-formed request was stored.
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=1"), Pseudonym(kAlice) + "|A|1#");
}

// The uid is sent once in a form and once in a query, and neither may reach the log.
TEST_P(EndpointTest, OneLogLinePerRequestWithoutTheUid) {
    server->PostOk("db_insert_score.php", "uid=" + kAlice + "&name=Alice&time=5&level=2");
    server->GetOk("db_get_scores.php?uid=" + kAlice + "&lid=2");
    server->Get("db_get_scores.php?lid=x");
    // The log line is written once the answer is out, so it may trail the answer a little.
    std::vector<std::string> lines;
    // Polls for at most 500 waits of 2 ms, about a second, and stops as soon as three lines are
    // there.
    for (int i = 0; i < 500 && lines.size() < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        lines = server->LogLines();
    }
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 matches only at the start of the line. The status follows the path
    // directly, so this also shows that the query was left out.
    EXPECT_EQ(lines[0].rfind("POST /krumbel/db_insert_score.php 200 ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("GET /krumbel/db_get_scores.php 200 ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("GET /krumbel/db_get_scores.php 400 ", 0), 0u) << lines[2];
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kAlice), std::string::npos) << line;
        EXPECT_NE(line.find(" ms"), std::string::npos) << line;
    }
}

// The game's own server logs only what went wrong: a good request and a refused one leave no
// line (one would be out well within the wait, as the test above shows).
TEST(EndpointLogTest, OnlyFailuresAreLoggedWhenAskedFor) {
    // A plain test on SQLite, so it runs without the Postgres setting that the other back end
    // needs.
    ServerOptions options;
    options.logFailuresOnly = true;
    testing::RunningServer server("sqlite", options);
    server.PostOk("db_insert_score.php", "uid=" + kAlice + "&name=Alice&time=5&level=2");
    server.GetOk("db_get_scores.php?uid=" + kAlice + "&lid=2");
    EXPECT_EQ(server.Get("db_get_scores.php?lid=x")->status, 400);
    // The absence of a line cannot be polled for, so the test waits a fixed time before looking.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(server.LogLines().empty());
}

// Another player can neither write into an open save nor commit it, however they guess its id.
TEST_P(EndpointTest, OnlyTheOwnerWritesIntoAnOpenSaveOrCommitsIt) {
    // Alice's stored board has twenty elements of block 3 and her open save gets ten of block 5.
    // Bob tries to add block 11, so the number and the block together tell whose writes arrived.
    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i) {
        twenty.push_back("element_id=3&element_pos_x=" + std::to_string(i) + "&element_pos_y=0");
    }
    const int id = SaveBoard(kAlice, twenty, 4);
    const int bobs = SaveBoard(kBob, {"element_id=1&element_pos_x=0&element_pos_y=0"}, 0);
    const std::string bid = std::to_string(id);
    server->PostOk("db_clear_board_elements.php", "board_id=" + bid + "&uid=" + kAlice);
    for (int i = 0; i < 10; ++i) {
        server->PostOk("db_insert_user_board_elements.php",
                       "board_id=" + bid + "&element_id=5&element_pos_x=" + std::to_string(i) +
                           "&element_pos_y=1&uid=" + kAlice);
    }
    // Bob sweeps the ids around Alice's while her save is open.
    for (int other = id - 3; other <= id + 3; ++other) {
        // Ids below 1 are malformed and would give 400. Bob's own board would not refuse him as a
        // stranger. If Alice has board 1 and Bob board 2, ids 1, 3 and 4 are tried.
        if (other < 1 || other == bobs) continue;
        const std::string target = "board_id=" + std::to_string(other);
        const int insert = Status(
            server->Post("db_insert_user_board_elements.php",
                         target + "&element_id=11&element_pos_x=0&element_pos_y=0&uid=" + kBob));
        const int commit = Status(server->Post("db_update_user_board_info.php",
                                               target + "&diamonds_to_open=0&uid=" + kBob));
        // Alice's board answers 403 and an id without a board 404; a success or a complaint about
        // a missing save would both fail here.
        EXPECT_TRUE(insert == 403 || insert == 404) << other << ": " << insert;
        EXPECT_TRUE(commit == 403 || commit == 404) << other << ": " << commit;
    }
    // Her save is still open, so readers get the twenty old elements.
    EXPECT_EQ(json::parse(server->GetOk("get_all_board_elements.php?bid=" + bid)).size(), 20u);
    server->PostOk("db_update_user_board_info.php",
                   "board_id=" + bid + "&diamonds_to_open=2&uid=" + kAlice);
    const json stored = json::parse(server->GetOk("get_all_board_elements.php?bid=" + bid));
    // The commit swaps in exactly her ten new elements; the old ones are gone and nothing of Bob's
    // is among them.
    ASSERT_EQ(stored.size(), 10u);
    for (const json& element : stored) EXPECT_EQ(element["block_id"], 5);
    EXPECT_EQ(server->GetOk("get_diamonds_to_complete.php?bid=" + bid), "2");
}

TEST_P(EndpointTest, TestMarksAndCompletionsNameTheirPlayer) {
    const int id = SaveBoard(kAlice, {"element_id=1&element_pos_x=0&element_pos_y=0"}, 1);
    const std::string bid = std::to_string(id);
    // Only the author marks the board tested, so nobody else makes it publishable.
    EXPECT_EQ(Status(server->Get("db_make_player_level_tested.php?bid=" + bid + "&uid=" + kBob)),
              403);
    // Still 409 for the author, which shows that Bob's refused mark did not count.
    EXPECT_EQ(
        Status(server->Post("db_publish_user_level.php", "board_id=" + bid + "&uid=" + kAlice)),
        409);
    server->GetOk("db_make_player_level_tested.php?bid=" + bid + "&uid=" + kAlice);
    server->PostOk("db_publish_user_level.php", "board_id=" + bid + "&uid=" + kAlice);

    // Bob's 25 reports count once, and the author's own completion counts as well, which makes 2
    // in the end.
    for (int i = 0; i < 25; ++i) {
        server->PostOk("db_increment_player_challenge_completed.php",
                       "level=" + bid + "&uid=" + kBob);
    }
    server->PostOk("db_increment_player_challenge_completed.php",
                   "level=" + bid + "&uid=" + kAlice);
    const json boards =
        json::parse(server->GetOk("db_get_all_boards.php?order_by=id&direcion=DESC&bid=" + bid));
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["finished_count"], 2);
}

TEST_P(EndpointTest, AnEmptyNewBoardIsGivenOutAgain) {
    const std::string first = server->GetOk("db_get_set_new_board_id.php?uid=" + kAlice);
    // Nothing has been saved into the board, so a second request returns the same id. The reuse is
    // per player: Bob gets another one below.
    EXPECT_EQ(server->GetOk("db_get_set_new_board_id.php?uid=" + kAlice), first);
    EXPECT_NE(server->GetOk("db_get_set_new_board_id.php?uid=" + kBob), first);
    server->PostOk("db_clear_board_elements.php", "board_id=" + first + "&uid=" + kAlice);
    server->PostOk(
        "db_insert_user_board_elements.php",
        "board_id=" + first + "&element_id=2&element_pos_x=0&element_pos_y=0&uid=" + kAlice);
    server->PostOk("db_update_user_board_info.php",
                   "board_id=" + first + "&diamonds_to_open=0&uid=" + kAlice);
    // The board now holds an element, so a new one has to be made.
    const std::string second = server->GetOk("db_get_set_new_board_id.php?uid=" + kAlice);
    EXPECT_NE(second, first);
    // Three requests for an id have left Alice with two boards.
    EXPECT_EQ(json::parse(server->GetOk("db_get_user_boards.php?uid=" + kAlice +
                                        "&order_by=id&direcion=DESC"))
                  .size(),
              2u);
}

// The first name is a line separator, a zero-width space and a byte order mark, so nothing visible
// remains and Player is shown. The second begins with a direction override, which goes along with
// the outer spaces, while the no-break space inside reads as an ordinary one.
TEST_P(EndpointTest, ANameOfInvisibleCharactersReadsPlayerAndItsScoreIsKept) {
    server->PostOk("db_insert_score.php",
                   "uid=" + kAlice + "&name=%E2%80%A8%E2%80%8B%EF%BB%BF&time=9&level=3");
    server->PostOk("db_insert_score.php",
                   "uid=" + kBob + "&name=%E2%80%AE+Bob%C2%A0B+&time=10&level=3");
    EXPECT_EQ(server->GetOk("db_get_scores.php?lid=3"),
              Pseudonym(kAlice) + "|Player|9#" + Pseudonym(kBob) + "|Bob B|10#");
}

// Runs each test of the fixture once for every name in kBackends, which GetParam hands to SetUp.
INSTANTIATE_TEST_SUITE_P(Backends, EndpointTest, ::testing::ValuesIn(testing::kBackends));

// Writes are counted per client address, behind a trusted proxy by the address it names.
class WriteLimitTest : public EndpointTest {
protected:
    void SetUp() override {
        ServerOptions options;
        // Low enough for a test to use up: an address may send three ratings, make two boards,
        // report two completions and send three scores before it gets 429.
        options.limits = {3, 2, 2, 3};
        // The tests connect from this address, so trusting it lets the X-Real-IP header choose the
        // address each request counts against.
        options.trustedProxies = {"127.0.0.1"};
        // The base SetUp is not called, as it would start a server without these options.
        server = std::make_unique<testing::RunningServer>(GetParam(), options);
        if (!server->Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
    }

    static httplib::Headers From(const std::string& address) { return {{"X-Real-IP", address}}; }

    int Rate(const std::string& bid, int rating, const std::string& uid, const std::string& from) {
        return Status(server->Post(
            "db_rate_player_challenge_level.php",
            "level=" + bid + "&rating=" + std::to_string(rating) + "&uid=" + uid, From(from)));
    }
};

// The limit goes by address and not by player, so changing the uid brings no further ratings.
TEST_P(WriteLimitTest, MadeUpPlayersCannotBuryARating) {
    const std::string bid = std::to_string(PublishedBoard(kAlice));
    ASSERT_EQ(Rate(bid, 5, kAlice, "198.51.100.1"), 200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rate(bid, 1, "madeUp" + std::to_string(i), "192.0.2.7"), 200);
    auto refused = server->Post("db_rate_player_challenge_level.php",
                                "level=" + bid + "&rating=1&uid=madeUp9", From("192.0.2.7"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    // The refusal says which kind of write ran out, and Retry-After gives the seconds until the
    // next one is free.
    EXPECT_NE(refused->body.find("ratings"), std::string::npos) << refused->body;
    EXPECT_GT(std::stoi(refused->get_header_value("Retry-After")), 0);
    // Another address has an allowance of its own.
    EXPECT_EQ(Rate(bid, 5, kBob, "198.51.100.2"), 200);
    // The allowance of the first address is still used up; Bob's rating from elsewhere did not
    // refill it.
    EXPECT_EQ(Rate(bid, 1, "madeUp4", "192.0.2.7"), 429);
    const json board =
        json::parse(server->GetOk("db_get_all_boards.php?order_by=id&direcion=DESC&bid=" + bid));
    // Five ratings counted: 5 + 1 + 1 + 1 + 5 = 13, so the mean is 2.6. With the two refused ones
    // it would be 15 / 7.
    EXPECT_EQ(board[0]["rating"], 13.0 / 5) << "the refused ratings changed nothing";
}

TEST_P(WriteLimitTest, NewBoardsCompletionsAndScoresAreLimitedToo) {
    const httplib::Headers from = From("192.0.2.9");
    const auto newBoard = [&](const std::string& uid) {
        return server->Get("db_get_set_new_board_id.php?uid=" + uid, from);
    };
    // Asking again for the same empty board makes nothing, so it costs nothing.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Status(newBoard("u1")), 200);
    // The repeated requests of u1 cost one write in all, so u2 takes the second and last, and u3
    // is refused.
    EXPECT_EQ(Status(newBoard("u2")), 200);
    EXPECT_EQ(Status(newBoard("u3")), 429);

    // Made without the header, so this new board is not stopped by the allowance just used up for
    // 192.0.2.9.
    const std::string bid = std::to_string(PublishedBoard(kAlice));
    const auto complete = [&](const std::string& uid) {
        return Status(server->Post("db_increment_player_challenge_completed.php",
                                   "level=" + bid + "&uid=" + uid, from));
    };
    // Each kind of write has its own allowance: completions still pass although this address can
    // make no more boards.
    EXPECT_EQ(complete("u1"), 200);
    EXPECT_EQ(complete("u2"), 200);
    EXPECT_EQ(complete("u3"), 429);

    const auto score = [&](const std::string& uid, const httplib::Headers& headers) {
        return Status(
            server->Post("db_insert_player_stars.php", "uid=" + uid + "&name=N&score=3", headers));
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(score("s" + std::to_string(i), from), 200);
    EXPECT_EQ(score("s9", from), 429);
    EXPECT_EQ(score("s9", From("not an address")), 200) << "counted against the proxy itself";
}

// A derived fixture is a suite of its own and needs its own instantiation; the tests of the base
// fixture are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Backends, WriteLimitTest, ::testing::ValuesIn(testing::kBackends));

}  // namespace
}  // namespace server

/*
 * Pins down the exact HTTP text of the client's requests by sending them to a local test server
 * and comparing method, target and body with a table of expected strings. EveryRequest holds that
 * table, and both tests send the whole of it. Requests make progress while the world is stepped,
 * so the fixture installs the frame services into a world and StepUntilDone drives it. The base
 * URL is shared by all clients and has to be set before a request is made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "online/BestPlayersClient.h"
#include "online/BoardsClient.h"
#include "online/RatingClient.h"
#include "online/ScoresClient.h"
#include "online/ServerAddress.h"
#include "online/ServerRequest.h"
#include "online/StarsClient.h"
#include "platform/core/World.h"
#include "platform/services/TestHttpServer.h"
#include "shell/FrameServices.h"

namespace {

using Request = std::shared_ptr<engine::HttpRequest>;

// Pairs a way to make one request with the text expected from it. The request is held as a
// function, so building the table sends nothing and each test can send the rows afresh under its
// own base URL. A GET row has an empty body, since its parameters are in the target.
struct Wire {
    std::function<Request()> send;
    const char* method;
    const char* target;
    const char* body;
};

// What each request puts on the wire, byte for byte: the file after the base URL, the query by
// plain concatenation, the form fields in their order and floats in their short form.
const std::vector<Wire>& EveryRequest() {
    using namespace online;
    // The lambdas copy this string. The table is static and outlives the first call, so a captured
    // reference would dangle by the time a test sends a row.
    const std::string uid = "aB3xyz90Qe638712345678901234";
    // Rows are matched to received requests by index, so each row must make exactly one request.
    // The two RequestInsertBoardElement rows both pass 12 as special value: element 8 sends it,
    // while element 4 leaves the field out. Floats are written without padding, as in -2 and
    // 48.25, and the space in "Rock Star" becomes a plus sign in the form body. Spellings in paths
    // and parameters, such as direcion, are compared as they stand.
    static const std::vector<Wire> wires = {
        {[=] { return RequestNewBoardId(uid); }, "GET",
         "/k/db_get_set_new_board_id.php?uid=aB3xyz90Qe638712345678901234", ""},
        {[] { return RequestAllBoardElements(1234); }, "GET",
         "/k/get_all_board_elements.php?bid=1234", ""},
        {[] { return RequestDiamondsToComplete(77); }, "GET",
         "/k/get_diamonds_to_complete.php?bid=77", ""},
        {[=] { return RequestClearBoardElements(77, uid); }, "POST",
         "/k/db_clear_board_elements.php", "board_id=77&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestInsertBoardElement(77, 8, 4, -2, 12, uid); }, "POST",
         "/k/db_insert_user_board_elements.php",
         "board_id=77&element_id=8&element_pos_x=4&element_pos_y=-2&special_value=12"
         "&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestInsertBoardElement(77, 4, 3, 0, 12, uid); }, "POST",
         "/k/db_insert_user_board_elements.php",
         "board_id=77&element_id=4&element_pos_x=3&element_pos_y=0&uid="
         "aB3xyz90Qe638712345678901234"},
        {[=] { return RequestUpdateBoardInfo(77, 9, uid); }, "POST",
         "/k/db_update_user_board_info.php",
         "board_id=77&diamonds_to_open=9&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestUserBoards(uid); }, "GET",
         "/k/db_get_user_boards.php?uid=aB3xyz90Qe638712345678901234&order_by=id&direcion=DESC",
         ""},
        {[=] { return RequestDeleteUserLevel(77, uid); }, "POST", "/k/db_delete_user_level.php",
         "board_id=77&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestPublishUserLevel(77, uid); }, "POST", "/k/db_publish_user_level.php",
         "board_id=77&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestMakePlayerLevelTested(77, uid); }, "GET",
         "/k/db_make_player_level_tested.php?bid=77&uid=aB3xyz90Qe638712345678901234", ""},
        {[] { return RequestAllBoards("publish_date", 0); }, "GET",
         "/k/db_get_all_boards.php?order_by=publish_date&direcion=DESC&bid=0", ""},
        {[] { return RequestAllBoards("rating", 1234); }, "GET",
         "/k/db_get_all_boards.php?order_by=rating&direcion=DESC&bid=1234", ""},
        {[=] { return RequestRatePlayerChallengeLevel(77, 5, uid); }, "POST",
         "/k/db_rate_player_challenge_level.php",
         "level=77&rating=5&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestInsertScore(uid, "Rock Star", 83, 7); }, "POST",
         "/k/db_insert_score.php",
         "uid=aB3xyz90Qe638712345678901234&name=Rock+Star&time=83&level=7"},
        {[=] { return RequestScoresAroundPlayer(uid, 7); }, "GET",
         "/k/db_get_scores.php?uid=aB3xyz90Qe638712345678901234&lid=7", ""},
        {[] { return RequestTopScores(7); }, "GET", "/k/db_get_scores.php?lid=7", ""},
        {[=] { return RequestInsertScoreTime(uid, "Player", 1520); }, "POST",
         "/k/db_insert_score_time.php", "uid=aB3xyz90Qe638712345678901234&name=Player&score=1520"},
        {[=] { return RequestTimeScoresAroundPlayer(uid); }, "GET",
         "/k/db_get_scores_time.php?uid=aB3xyz90Qe638712345678901234", ""},
        {[] { return RequestTopTimeScores(); }, "GET", "/k/db_get_scores_time.php", ""},
        {[=] { return RequestInsertScorePlayerChallenge(uid, "Ann", 48.25f, 77); }, "POST",
         "/k/db_insert_score_player_challenge.php",
         "uid=aB3xyz90Qe638712345678901234&name=Ann&time=48.25&level=77"},
        {[=] { return RequestIncrementPlayerChallengeCompleted(77, uid); }, "POST",
         "/k/db_increment_player_challenge_completed.php",
         "level=77&uid=aB3xyz90Qe638712345678901234"},
        {[=] { return RequestPlayerChallengeScoresAroundPlayer(uid, 77); }, "GET",
         "/k/db_get_scores_player_challenge.php?uid=aB3xyz90Qe638712345678901234&lid=77", ""},
        {[=] { return RequestStarsForThisLevel(uid, 42, 7, "Ann"); }, "POST",
         "/k/dn_get_starts_for_this_level.php",
         "uid=aB3xyz90Qe638712345678901234&time=42&level=7&name=Ann"},
        {[=] { return RequestInsertPlayerStars(uid, "Ann", 57); }, "POST",
         "/k/db_insert_player_stars.php", "uid=aB3xyz90Qe638712345678901234&name=Ann&score=57"},
        {[=] { return RequestInsertTimeHighscore(uid, "Ann", 1520); }, "POST",
         "/k/db_insert_time_highscore.php", "uid=aB3xyz90Qe638712345678901234&name=Ann&score=1520"},
        {[] { return RequestBestPlayersStars(); }, "GET", "/k/db_get_best_players_stars.php", ""},
        {[] { return RequestBestPlayersTime(); }, "GET", "/k/db_get_best_players_time.php", ""},
    };
    return wires;
}

// Steps the world until each request is done, and returns false if that does not happen within
// 2000 frames. With a sleep of 2 ms per frame this allows at least 4 seconds. The check comes
// before the step, so requests that are already done, or an empty list, cost no frame.
bool StepUntilDone(engine::World& world, const std::vector<Request>& requests) {
    for (int frame = 0; frame < 2000; ++frame) {
        bool all = true;
        for (const Request& r : requests) all = all && r->IsDone();
        if (all) return true;
        world.Step();
        // The server answers in real time, so without the pause the frames could run out before
        // the replies arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The constructor body runs after the world member is built, and the destructor body before it is
// destroyed, so the world is usable in both.
class RequestWireTest : public ::testing::Test {
protected:
    RequestWireTest() { shell::InstallFrameServices(world); }
    // The base URL outlives the fixture, so it is cleared here to keep a later test from sending
    // to a server that has gone.
    ~RequestWireTest() override { online::SetServerBaseUrl(""); }
    engine::World world;
};

TEST_F(RequestWireTest, EveryRequestIsWrittenExactlyAndSharesOneConnection) {
    // The server has to keep connections open between answers, or the check for a single
    // connection below could not hold.
    TestHttpServer server(200, "", TestHttpServer::Behaviour::KeepAlive);
    // The path given here becomes part of the base URL, which is why the expected targets begin
    // with /k/.
    online::SetServerBaseUrl(server.Url("/k/"));
    std::vector<Request> requests;
    // The requests are all made before the first frame is stepped, so this also checks that a
    // batch reaches the server in the order it was made.
    for (const Wire& wire : EveryRequest()) requests.push_back(wire.send());
    ASSERT_TRUE(StepUntilDone(world, requests));

    const auto received = server.Requests();
    // The loop uses an index into the received list to read the table, so a difference in length
    // has to end the test here.
    ASSERT_EQ(received.size(), EveryRequest().size());
    for (size_t i = 0; i < received.size(); ++i) {
        const Wire& wire = EveryRequest()[i];
        EXPECT_EQ(received[i].method, wire.method) << wire.target;
        EXPECT_EQ(received[i].target, wire.target);
        EXPECT_EQ(received[i].body, wire.body) << wire.target;
        if (received[i].method == "POST") {
            EXPECT_EQ(received[i].contentType, "application/x-www-form-urlencoded") << wire.target;
        }
        // Each request must carry connection number 1; a second connection opened anywhere in the
        // batch would show up as another number.
        EXPECT_EQ(received[i].connection, 1) << wire.target;
    }
}

TEST_F(RequestWireTest, WithoutAServerEveryRequestFailsAtOnce) {
    online::SetServerBaseUrl("");
    std::vector<Request> requests;
    for (const Wire& wire : EveryRequest()) requests.push_back(wire.send());
    // One step has to be enough. Using StepUntilDone here would hide a request that fails only
    // after a delay.
    world.Step();
    for (const Request& r : requests) {
        ASSERT_TRUE(r->IsDone());
        EXPECT_TRUE(r->Failed());
        EXPECT_EQ(r->Error(), online::kNoServerError);
    }
}

}  // namespace

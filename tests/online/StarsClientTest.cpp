/*
 * Checks the text forms the stars client sends and accepts, then a whole request against a local
 * HTTP server. The request test points the base address at that server, installs the frame
 * services in a world and steps the world until the request is done. The server's record of
 * requests then shows the path and the body that went out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/ServerAddress.h"
#include "online/StarsClient.h"
#include "platform/core/World.h"
#include "platform/services/TestHttpServer.h"
#include "shell/FrameServices.h"

namespace {

TEST(StarsClientTest, FloatTextIsTheGeneralFormWithoutExponent) {
    const std::pair<float, const char*> cases[] = {
        {83, "83"},
        {48.25f, "48.25"},
        {0, "0"},
        {0.1f, "0.1"},
        {83.1f, "83.1"},
        {-2, "-2"},
        {1234567.5f, "1234568"},
        {10000000, "10000000"},
    };
    // Seven significant digits survive: 1234567.5 rounds to 1234568, while 10000000 keeps its
    // zeros where the usual general form would switch to an exponent.
    for (auto [value, text] : cases) EXPECT_EQ(online::FloatText(value), text) << value;
}

TEST(StarsClientTest, CountsTheRecordsOfAListAndRefusesAnythingElse) {
    EXPECT_EQ(online::CountBetterTimes("[]"), 0);
    EXPECT_EQ(online::CountBetterTimes("[{\"players_times\":12.5}]"), 1);
    EXPECT_EQ(online::CountBetterTimes(" [{}, {\"other\":1}, {\"players_times\":3}] "), 3);
    EXPECT_EQ(online::CountBetterTimes(""), std::nullopt);
    EXPECT_EQ(online::CountBetterTimes("{}"), std::nullopt);
    EXPECT_EQ(online::CountBetterTimes("<html>"), std::nullopt);
}

TEST(StarsClientTest, PostsTheFieldsInOrderToTheConfiguredServer) {
    TestHttpServer server(200, "[]");
    online::SetServerBaseUrl(server.Url("/krumbel/"));
    engine::World world;
    shell::InstallFrameServices(world);
    auto request = online::RequestStarsForThisLevel("abc123", 42, 7, "Rock Star");
    // Stepping the world lets the request finish; 500 rounds of 2 ms allow at least a second
    // before the test gives up.
    for (int frame = 0; frame < 500 && !request->IsDone(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Reset ahead of the ASSERT lines, since a failed one returns at once and would leave the
    // address set for later tests.
    online::SetServerBaseUrl("");
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Failed());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/krumbel/dn_get_starts_for_this_level.php");
    EXPECT_EQ(server.Requests()[0].body, "uid=abc123&time=42&level=7&name=Rock+Star");
}

}  // namespace

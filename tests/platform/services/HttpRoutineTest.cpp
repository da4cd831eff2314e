#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/services/TestHttpServer.h"
#include "shell/FrameServices.h"

namespace {

// A component whose routine waits for a request the way the game's screens do.
struct Fetcher : engine::Component {
    std::string url, answer;
    bool done = false;
    engine::Routine FetchIE() {
        auto request = engine::HttpClient::Instance().Get(url);
        co_await engine::WaitUntil([&request] { return request->IsDone(); });
        answer = request->Failed() ? "failed: " + request->Error() : request->Text();
        done = true;
    }
};

TEST(HttpRoutineTest, ARoutineResumesWithTheAnswerOnTheMainThread) {
    TestHttpServer server(200, "42");
    engine::World world;
    shell::InstallFrameServices(world);
    auto* fetcher = world.CreateObject("fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/get_diamonds_to_complete.php?bid=7");
    fetcher->StartCoroutine(fetcher->FetchIE());
    EXPECT_FALSE(fetcher->done);
    // Frames go on while the request is out; the wait never blocks them.
    for (int frame = 0; frame < 500 && !fetcher->done; ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(fetcher->done);
    EXPECT_EQ(fetcher->answer, "42");
    EXPECT_EQ(server.Requests().at(0).target, "/get_diamonds_to_complete.php?bid=7");
}

}  // namespace

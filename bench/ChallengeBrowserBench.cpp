#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "BenchServer.h"
#include "online/BoardsClient.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shell/FrameServices.h"
#include "shell/GameScenes.h"
#include "shell/challenge/UserLevelHolder.h"

namespace {

using bench::BenchServer;

constexpr int kBoards = 500;

// The players' challenge browser filling its list with 500 published boards of the game's own
// server. What is timed is the game's work once the answer has arrived: the frame that reads the
// answer and makes the rows, and the next, in which the rows first start (their logos and
// labels). The server's time and the frames spent waiting for it are not counted.
void BM_BrowserListOfFiveHundredBoards(benchmark::State& state) {
    const BenchServer server;
    if (!server.Error().empty()) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    engine::Log::SetEcho(false);
    shell::RegisterGameScenes();
    engine::World world;
    shell::InstallFrameServices(world);
    const auto await = [&world](const std::shared_ptr<engine::HttpRequest>& r) {
        while (!r->IsDone()) world.Step();
    };
    const std::string uid = "benchAuthor012345678901234567";
    for (int i = 0; i < kBoards; ++i) {
        const auto id = online::RequestNewBoardId(uid);
        await(id);
        const int board = online::ReadNewBoardId(id->Text()).value_or(0);
        await(online::RequestClearBoardElements(board, uid));
        await(online::RequestInsertBoardElement(board, 1, 1, 1, 0, uid));
        await(online::RequestInsertBoardElement(board, 9, 3, 1, 0, uid));
        await(online::RequestUpdateBoardInfo(board, 0, uid));
        await(online::RequestMakePlayerLevelTested(board, uid));
        await(online::RequestPublishUserLevel(board, uid));
    }

    using Clock = std::chrono::steady_clock;
    const auto timedStep = [&world] {
        const auto start = Clock::now();
        world.Step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        world.LoadSceneNow("01_level_player_challenge");
        // Its first frame asks the server; then it waits, under its loading panel.
        world.Step();
        double built = 0;
        while (world.Find("LoadingPanel")) {
            const double frame = timedStep();
            if (!world.Find("LoadingPanel"))
                built = frame;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        built += timedStep();
        state.SetIterationTime(built);
        if (world.FindObjectsOfType<UserLevelHolder>().size() != size_t(kBoards)) {
            state.SkipWithError("the list does not hold every board");
            break;
        }
    }
}
BENCHMARK(BM_BrowserListOfFiveHundredBoards)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

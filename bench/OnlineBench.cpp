#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchServer.h"
#include "online/BoardsClient.h"
#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "shell/FrameServices.h"
#include "shell/ServerConnection.h"

namespace {

std::string FreshFolder() {
    char folder[] = "/tmp/krumbel-bench-XXXXXX";
    return mkdtemp(folder) ? folder : "/tmp";
}

// The embedded server as the game starts it on a first run: a new database file and a port.
void BM_EmbeddedServerFirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = FreshFolder();
        state.ResumeTiming();
        shell::ServerConnection connection;
        std::string error;
        if (!connection.Open("", folder, error)) state.SkipWithError(error.c_str());
        state.PauseTiming();
        connection.Close();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmbeddedServerFirstStart)->Unit(benchmark::kMillisecond);

// A save of a 1,000-element board against the embedded server: 1 clear, 1,000 inserts, 1
// update, strictly one after another, each awaited before the next one is made, stepping frames
// as fast as the machine allows (the editor's save, paced at one request a frame, is
// BM_EditorSaveThousandElements).
void BM_SaveThousandElements(benchmark::State& state) {
    const bench::BenchServer server;
    if (!server.Error().empty()) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    engine::World world;
    shell::InstallFrameServices(world);
    auto await = [&world](const std::shared_ptr<engine::HttpRequest>& r) {
        while (!r->IsDone()) world.Step();
    };
    std::vector<online::LoadedElements> elements;
    for (int i = 0; i < 1000; ++i) elements.push_back({3, 0, float(i % 40), float(-(i / 40))});
    const std::string uid = "benchPlayer0123456789012345678";
    auto newBoard = online::RequestNewBoardId(uid);
    await(newBoard);
    const int board = online::ReadNewBoardId(newBoard->Text()).value_or(0);
    const long connectionsBefore = engine::HttpClient::Instance().ConnectionsOpened();
    for (auto _ : state) {
        await(online::RequestClearBoardElements(board, uid));
        for (const auto& e : elements)
            await(online::RequestInsertBoardElement(board, e.block_id, e.posX, e.posY, 0, uid));
        await(online::RequestUpdateBoardInfo(board, 10, uid));
    }
    state.counters["connections"] =
        double(engine::HttpClient::Instance().ConnectionsOpened() - connectionsBefore);
}
BENCHMARK(BM_SaveThousandElements)->Unit(benchmark::kMillisecond);

}  // namespace

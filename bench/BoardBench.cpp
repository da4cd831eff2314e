#include <benchmark/benchmark.h>

#include <string>

#include "BenchBoards.h"
#include "content/GameContent.h"
#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"

namespace {

// Steps a board; with restartEvery > 0 the board is laid out afresh every that many steps
// (untimed), so a busy board is measured while it is busy rather than after it settles.
void RunBoard(benchmark::State& state, const std::string& text, long restartEvery = 0) {
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(1);
    content::RegisterGameContent();
    std::string error;
    auto board = level::ReadBoardText(text, "bench", error);
    if (!board) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World world;
    content::LoadBoardNow(*board, 1);
    world.Step();
    long steps = 0;
    for (auto _ : state) {
        if (restartEvery > 0 && ++steps % restartEvery == 0) {
            state.PauseTiming();
            content::LoadBoardNow(*board, 1);
            state.ResumeTiming();
        }
        world.Step();
    }
    state.counters["elements"] = double(world.ObjectCount());
    state.counters["steps/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RestingBoard57(benchmark::State& state) {
    RunBoard(state, bench::RestingBoard(57));
}
void BM_RestingBoard10k(benchmark::State& state) {
    // 98 cells plus the frame make 100 x 100, the 10k of the name.
    RunBoard(state, bench::RestingBoard(98));
}
void BM_BusyBoard57(benchmark::State& state) {
    RunBoard(state, bench::BusyBoard(57));
}

// A step's cost follows the number of monsters: four times the monsters (a side twice as long)
// cost about four times as much, not sixteen.
void BM_ButterflyBoard(benchmark::State& state) {
    RunBoard(state, bench::ButterflyBoard(int(state.range(0)), state.range(1) != 0));
}

}  // namespace

BENCHMARK(BM_RestingBoard57)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingBoard10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyBoard57)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButterflyBoard)
    ->ArgsProduct({{100, 200, 400}, {0, 1}})
    ->ArgNames({"side", "checkered"})
    ->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "content/GameContent.h"
#include "content/board/BoardFile.h"
#include "content/board/BoardScene.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"

namespace {

// A side x side board framed by bricks and filled at rest: soil, walls, stones and diamonds on
// soil, and a few monsters boxed in, so the cost measured is the engine's own per step.
std::string RestingBoard(int side) {
    std::mt19937 rng(11);
    std::vector<std::string> rows(size_t(side + 2), std::string(size_t(side + 2), '#'));
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) {
            const int r = int(rng() % 100);
            char c = r < 70 ? '.' : r < 82 ? '=' : r < 91 ? 'o' : r < 99 ? '*' : 'S';
            // Stones and diamonds rest on soil, so nothing falls or rolls.
            if ((c == 'o' || c == '*') && y < side) rows[size_t(y + 1)][size_t(x)] = '.';
            rows[size_t(y)][size_t(x)] = c;
        }
    rows[1][1] = 'P';
    std::string text = "goal 1000\nmap\n";
    for (auto& r : rows) text += r + "\n";
    return text;
}

// A board where things move: stones and diamonds in open space that fall and roll, monsters
// wandering corridors, lava spreading into a cavity.
std::string BusyBoard(int side) {
    std::mt19937 rng(5);
    std::vector<std::string> rows(size_t(side + 2), std::string(size_t(side + 2), '#'));
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) {
            const int r = int(rng() % 1000);
            char c = ' ';
            if (r < 90)
                c = 'o';
            else if (r < 180)
                c = '*';
            else if (r < 186)
                c = 'B';
            else if (r < 400)
                c = '.';
            else if (r < 460)
                c = '=';
            rows[size_t(y)][size_t(x)] = c;
        }
    rows[size_t(side / 2)][size_t(side / 2)] = 'L';
    rows[size_t(side / 2) + 1][size_t(side / 2) + 3] = 'L';
    rows[1][1] = 'P';
    std::string text = "goal 1000\nmap\n";
    for (auto& r : rows) text += r + "\n";
    return text;
}

// Steps a board; with restartEvery > 0 the board is laid out afresh every that many steps
// (untimed), so a busy board is measured while it is busy rather than after it settles.
void RunBoard(benchmark::State& state, const std::string& text, long restartEvery = 0) {
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(1);
    content::RegisterGameContent();
    std::string error;
    auto board = content::ParseBoard(text, "bench", error);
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
    RunBoard(state, RestingBoard(57));
}
void BM_RestingBoard10k(benchmark::State& state) {
    RunBoard(state, RestingBoard(98));
}
void BM_BusyBoard57(benchmark::State& state) {
    RunBoard(state, BusyBoard(57));
}

}  // namespace

BENCHMARK(BM_RestingBoard57)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingBoard10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyBoard57)->Unit(benchmark::kMicrosecond);

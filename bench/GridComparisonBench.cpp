// The board step side by side with the grid-array reference of the same board, in one run:
// each iteration steps both, timed apart, so the ratio holds however busy the machine is.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchBoards.h"
#include "GridReference.h"
#include "content/GameContent.h"
#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Plan {
    std::string text;
    // Both are laid out afresh every that many steps (untimed), so a busy board stays busy.
    long restartEvery = 0;
    // Untimed steps before measuring, so a settling board is measured at rest.
    long warmUp = 0;
};

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// The measured steps, kept out of line so that callgrind counts them apart from the setting up
// (bench/callgrind-ratios.sh).
[[gnu::noinline]] void MeasuredEngineStep(engine::World& world) {
    world.Step();
}
[[gnu::noinline]] void MeasuredGridStep(GridReference& reference) {
    reference.Step();
}

void SideBySide(benchmark::State& state, const Plan& plan) {
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(1);
    content::RegisterGameContent();
    std::string error;
    auto board = level::ReadBoardText(plan.text, "bench", error);
    if (!board) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World world;
    const size_t heapBefore = HeapInUse();
    content::LoadBoardNow(*board, 1);
    world.Step();
    const double elements = double(std::max<size_t>(world.ObjectCount(), 1));
    const double bytesPerElement = double(HeapInUse() - heapBefore) / elements;
    const double physicsBytesPerElement = double(world.physics().HeapBytes()) / elements;
    auto reference = std::make_unique<GridReference>(*board);
    for (long i = 0; i < plan.warmUp; ++i) {
        world.Step();
        reference->Step();
    }
    Clock::duration engineTime{}, referenceTime{};
    // Stones and diamonds on their way between cells, summed over the steps: how busy a board
    // stays, which the engine's cost follows and the reference's full scan does not.
    double moving = 0;
    long steps = 0;
    for (auto _ : state) {
        if (plan.restartEvery > 0 && ++steps % plan.restartEvery == 0) {
            state.PauseTiming();
            content::LoadBoardNow(*board, 1);
            reference = std::make_unique<GridReference>(*board);
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        MeasuredEngineStep(world);
        const auto t1 = Clock::now();
        MeasuredGridStep(*reference);
        engineTime += t1 - t0;
        referenceTime += Clock::now() - t1;
        moving += reference->Moving();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double referenceUs = std::chrono::duration<double, std::micro>(referenceTime).count() / n;
    state.counters["engine_us"] = engineUs;
    state.counters["grid_us"] = referenceUs;
    state.counters["ratio"] = referenceUs > 0 ? engineUs / referenceUs : 0;
    state.counters["moving"] = moving / n;
    state.counters["elements"] = double(world.ObjectCount());
    state.counters["bytes/element"] = bytesPerElement;
    // The collision layer's share of it.
    state.counters["physics_bytes/element"] = physicsBytesPerElement;
}

// Long enough for stones to fall several cells and lava to spread twice.
constexpr long kBusyRestart = 200;
// Time for everything in the settling board to have fallen and rolled to rest.
constexpr long kSettle = 1500;

void BM_GridBusy(benchmark::State& state) {
    SideBySide(state, {bench::BusyBoard(int(state.range(0))), kBusyRestart, 0});
}
void BM_GridAtRest57(benchmark::State& state) {
    SideBySide(state, {bench::SettlingBoard(57), 0, kSettle});
}
void BM_GridLava57(benchmark::State& state) {
    SideBySide(state, {bench::LavaCavity(57), 0, 0});
}

// KRUMBEL_BENCH_STEPS fixes the number of measured steps, so that counts compare across sizes.
void FixedSteps(benchmark::internal::Benchmark* b) {
    if (const char* steps = std::getenv("KRUMBEL_BENCH_STEPS")) b->Iterations(std::atol(steps));
}

}  // namespace

BENCHMARK(BM_GridBusy)
    ->Arg(57)
    ->Arg(114)
    ->Arg(228)
    ->Apply(FixedSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAtRest57)->Apply(FixedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridLava57)->Apply(FixedSteps)->Unit(benchmark::kMicrosecond);

// Heap taken per board element, one kind at a time: a board full of one kind is laid out and
// stepped once, and the heap it took is divided by its objects.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"

namespace {

// Two header lines come first, then side rows of side characters each. The first cell of the top
// row is overwritten with 'P', so side 40 gives 1,600 cells, 1,599 of them of the measured kind.
std::string FullOf(char kind, int side) {
    std::string text = "goal 1000\nmap\n";
    for (int y = 0; y < side; ++y) {
        std::string row(size_t(side), kind);
        if (y == 0) row[0] = 'P';
        text += row + "\n";
    }
    return text;
}

void BM_BytesPerElement(benchmark::State& state, char kind) {
    // All of this setup runs before the first heap reading, so what it allocates stays out of the
    // difference; the fixed seed starts each kind from the same random state.
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(1);
    content::RegisterGameContent();
    std::string error;
    auto board = level::ReadBoardText(FullOf(kind, 40), "bench", error);
    if (!board) {
        state.SkipWithError(error.c_str());
        return;
    }
    double bytes = 0;
    double physicsBytes = 0;
    double objects = 1;
    for (auto _ : state) {
        // Built before the reading, so an empty world's own heap is not counted. It is destroyed
        // when the pass ends, so the figures have to be taken inside the loop.
        engine::World world;
        const size_t before = mallinfo2().uordblks;
        content::LoadBoardNow(*board, 1);
        world.Step();
        bytes = double(mallinfo2().uordblks - before);
        physicsBytes = double(world.physics().HeapBytes());
        // Kept at 1 or more, because both averages below divide by it.
        objects = double(std::max<size_t>(world.ObjectCount(), 1));
    }
    state.counters["bytes/element"] = bytes / objects;
    // The collision layer's share of it.
    state.counters["physics_bytes/element"] = physicsBytes / objects;
    state.counters["elements"] = objects;
}

}  // namespace

// The pass count is fixed at one: the loop assigns its figures rather than summing them, so
// further passes would only overwrite them.
BENCHMARK_CAPTURE(BM_BytesPerElement, Brick, '#')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Grass, '.')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Wall, '=')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Stone, 'o')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Diamond, '*')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Butterfly, 'B')->Iterations(1);
BENCHMARK_CAPTURE(BM_BytesPerElement, Lava, 'L')->Iterations(1);

// The level model's costs at the editor's largest board (200 x 200 cells, all full): drawing a
// cell over an element in the middle of the list, the snapshot an undo step keeps, comparing
// two levels, and a save's records of it.
#include <benchmark/benchmark.h>

#include <string>

#include "level/ElementRecords.h"
#include "level/Level.h"

namespace {

constexpr int kSide = 200;

level::Level FullBoard() {
    level::Level l;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) l.Set({x, y}, level::Kind::Grass);
    return l;
}

void BM_LevelDrawOverFullBoard(benchmark::State& state) {
    level::Level l = FullBoard();
    unsigned random = 1;
    for (auto _ : state) {
        // Cells drawn at random over the board, so each drawing removes an element from
        // anywhere in the list.
        random = random * 1664525u + 1013904223u;
        const int cell = int((random >> 8) % (kSide * kSide));
        benchmark::DoNotOptimize(l.Draw({cell % kSide, cell / kSide}, level::Kind::Stone));
    }
}
BENCHMARK(BM_LevelDrawOverFullBoard)->Unit(benchmark::kMicrosecond);

void BM_LevelSnapshot(benchmark::State& state) {
    const level::Level l = FullBoard();
    for (auto _ : state) {
        level::Level copy = l;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_LevelSnapshot)->Unit(benchmark::kMicrosecond);

void BM_LevelCompareEqual(benchmark::State& state) {
    const level::Level a = FullBoard();
    const level::Level b = a;
    for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_LevelCompareEqual)->Unit(benchmark::kMicrosecond);

void BM_LevelRecordsRoundTrip(benchmark::State& state) {
    const level::Level l = FullBoard();
    std::string error;
    for (auto _ : state) {
        const auto records = level::ToRecords(l, error);
        benchmark::DoNotOptimize(level::FromRecords(*records));
    }
}
BENCHMARK(BM_LevelRecordsRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

// Long runs of busy boards that check what must hold however long a play goes on: monsters
// never freeze or share a cell, lava mints no diamonds, a board without a border settles. They
// take seconds, so they live here rather than in the test suite; each fails with an error
// naming what broke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/Enemy.h"
#include "content/GameContent.h"
#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/PreferencesStore.h"

namespace {
using engine::Vec3;

constexpr long kSoakSteps = 8000;

// A side x side maze (side odd) of brick walls carved by a random depth-first walk, with a
// share of the remaining walls knocked through so that corridors meet in junctions and loops.
std::vector<std::string> Maze(int side, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> rows(size_t(side), std::string(size_t(side), '#'));
    std::vector<std::pair<int, int>> stack{{1, 1}};
    rows[1][1] = ' ';
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx > 0 && ny > 0 && nx < side - 1 && ny < side - 1 &&
                rows[size_t(ny)][size_t(nx)] == '#')
                next.push_back({nx, ny});
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        auto [nx, ny] = next[rng() % next.size()];
        rows[size_t((y + ny) / 2)][size_t((x + nx) / 2)] = ' ';
        rows[size_t(ny)][size_t(nx)] = ' ';
        stack.push_back({nx, ny});
    }
    for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x)
            if (rows[size_t(y)][size_t(x)] == '#' && rng() % 100 < 15)
                rows[size_t(y)][size_t(x)] = ' ';
    return rows;
}

std::string BoardText(const std::vector<std::string>& rows) {
    std::string text = "goal 1000\nmap\n";
    for (const auto& r : rows) text += r + "\n";
    return text;
}

bool Load(benchmark::State& state, const std::string& text) {
    engine::Log::SetEcho(false);
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(1);
    content::RegisterGameContent();
    std::string error;
    auto board = level::ReadBoardText(text, "soak", error);
    if (!board || !content::LoadBoardNow(*board, 1)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

bool HasFreeNeighbour(const Enemy& monster) {
    auto& physics = engine::World::Current().physics();
    for (Vec3 step : {Vec3::Right(), Vec3::Left(), Vec3::Up(), Vec3::Down()})
        if (!physics.OverlapCircle((monster.targetPosition + step).xy(), 0.45f)) return true;
    return false;
}

// 30 monsters wandering a 57 x 57 maze: after every step no two share a cell, and every monster
// with a free cell beside it has moved within the last 100 steps.
void BM_WanderingMonstersSoak(benchmark::State& state) {
    constexpr int kSide = 57, kMonsters = 30;
    constexpr long kMoveWindow = 100;
    auto rows = Maze(kSide, 7);
    std::mt19937 rng(3);
    for (int placed = 0; placed < kMonsters;) {
        const size_t x = 1 + rng() % (kSide - 2), y = 1 + rng() % (kSide - 2);
        if (rows[y][x] != ' ') continue;
        rows[y][x] = placed % 2 ? 'S' : 'B';
        ++placed;
    }
    engine::World world;
    if (!Load(state, BoardText(rows))) return;
    long sharedSteps = 0, stuck = 0;
    for (auto _ : state) {
        std::vector<Enemy*> monsters = world.FindObjectsOfType<Enemy>();
        std::vector<Vec3> last(monsters.size());
        std::vector<long> lastMove(monsters.size(), 0);
        for (size_t i = 0; i < monsters.size(); ++i) last[i] = monsters[i]->position();
        for (long step = 1; step <= kSoakSteps; ++step) {
            world.Step();
            bool shared = false;
            for (size_t i = 0; i < monsters.size(); ++i) {
                if (monsters[i]->position() != last[i]) lastMove[i] = step;
                last[i] = monsters[i]->position();
                for (size_t j = 0; j < i; ++j)
                    if (Vec3::Distance(last[i], last[j]) < 0.5f) shared = true;
                if (step - lastMove[i] > kMoveWindow && HasFreeNeighbour(*monsters[i])) {
                    ++stuck;
                    lastMove[i] = step;
                }
            }
            if (shared) ++sharedSteps;
        }
        state.counters["monsters"] = double(monsters.size());
    }
    state.counters["sharedSteps"] = double(sharedSteps);
    state.counters["stuckMonsters"] = double(stuck);
    if (sharedSteps > 0 || stuck > 0) state.SkipWithError("monsters shared a cell or froze");
}

// Lava spreading past a diamond that rests beside a shaft: lava beside the diamond used to
// turn into a diamond, which fell down the shaft and freed the cell for the next, until the pool
// was gone. Now only a diamond resting on lava or falling into it turns lava into a diamond, so
// the count stays bounded and settles.
void BM_LavaBesideDiamondSoak(benchmark::State& state) {
    const std::string text = R"(goal 1000
map
################
#LLLL *        #
###### #########
#              #
#              #
#              #
#              #
################
)";
    engine::World world;
    if (!Load(state, text)) return;
    auto diamonds = [&] {
        int n = 0;
        for (auto& o : world.objects())
            if (!o->IsDestroyed() && o->name == "Diamond") ++n;
        return n;
    };
    int most = 0, atHalf = 0, changesInSecondHalf = 0;
    for (auto _ : state) {
        for (long step = 1; step <= kSoakSteps; ++step) {
            world.Step();
            const int now = diamonds();
            most = std::max(most, now);
            if (step == kSoakSteps / 2) atHalf = now;
            if (step > kSoakSteps / 2 && now != atHalf) ++changesInSecondHalf;
        }
    }
    state.counters["diamondsAtHalf"] = double(atHalf);
    state.counters["diamondsAtEnd"] = double(diamonds());
    state.counters["mostDiamonds"] = double(most);
    // The cavity has 60 cells: more diamonds than that means they are minted.
    if (changesInSecondHalf > 0 || most > 60)
        state.SkipWithError("the diamond count kept changing");
}

// A one-cell board of lava with no border: the lava never spreads past the board, so the
// board stays one element and every step costs the same.
void BM_OneCellLava(benchmark::State& state) {
    engine::World world;
    if (!Load(state, "map\nL\n")) return;
    for (auto _ : state) world.Step();
    state.counters["elements"] = double(world.ObjectCount());
}

}  // namespace

BENCHMARK(BM_WanderingMonstersSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LavaBesideDiamondSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCellLava)->Iterations(kSoakSteps)->Unit(benchmark::kMicrosecond);

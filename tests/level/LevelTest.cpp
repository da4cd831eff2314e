#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "level/Level.h"
#include "support/LevelPrinters.h"

namespace {

using level::Cell;
using level::Element;
using level::Kind;
using level::Level;

std::vector<Kind> Kinds(const Level& l) {
    std::vector<Kind> kinds;
    for (const Element& e : l.Elements()) kinds.push_back(e.kind);
    return kinds;
}

TEST(LevelTest, ACellHoldsOneElementAndAReplacementGoesToTheEndOfTheList) {
    Level l;
    EXPECT_TRUE(l.Set({0, 0}, Kind::Stone));
    EXPECT_TRUE(l.Set({1, 0}, Kind::Grass));
    EXPECT_TRUE(l.Set({-3, 7}, Kind::Fence, 12));
    EXPECT_EQ(l.KindAt({0, 0}), Kind::Stone);
    EXPECT_EQ(l.At({-3, 7})->specialValue, 12);
    EXPECT_EQ(l.KindAt({5, 5}), Kind::None);
    EXPECT_EQ(l.At({5, 5}), nullptr);

    // Grass over the stone: the stone's entry goes, the grass is appended.
    EXPECT_TRUE(l.Set({0, 0}, Kind::Grass));
    EXPECT_EQ(Kinds(l), (std::vector<Kind>{Kind::Grass, Kind::Fence, Kind::Grass}));
    EXPECT_EQ(l.Elements().back().cell, (Cell{0, 0}));
    EXPECT_EQ(l.ElementCount(), 3u);

    // A new count for the fence moves it last, as the editor's re-install of a fence does.
    EXPECT_TRUE(l.Set({-3, 7}, Kind::Fence, 4));
    EXPECT_EQ(l.Elements().back(), (Element{Kind::Fence, {-3, 7}, 4}));
    EXPECT_EQ(l.KindAt({1, 0}), Kind::Grass) << "the index follows the shifted entries";

    const std::optional<Element> erased = l.Erase({1, 0});
    ASSERT_TRUE(erased);
    EXPECT_EQ(erased->kind, Kind::Grass);
    EXPECT_FALSE(l.Erase({1, 0}));
    EXPECT_EQ(l.ElementCount(), 2u);
    EXPECT_EQ(l.Bounds(), (level::Extent{-3, 0, 1, 7})) << "erasing never narrows the bounds";
}

TEST(LevelTest, OnlyAFenceCarriesACountAndKindsNoBoardHoldsAreRefused) {
    Level l;
    EXPECT_TRUE(l.Set({0, 0}, Kind::Fence));
    EXPECT_EQ(l.At({0, 0})->specialValue, level::kFenceDefaultCount);
    EXPECT_TRUE(l.Set({1, 0}, Kind::Stone, 9));
    EXPECT_EQ(l.At({1, 0})->specialValue, 0);
    EXPECT_TRUE(l.Set({2, 0}, Kind::Lava)) << "board files hold lava";
    for (Kind k : {Kind::None, Kind::Explosion, Kind::Sparkle, Kind(18), Kind(255)}) {
        EXPECT_FALSE(l.Set({0, 0}, k)) << int(k);
        EXPECT_EQ(l.KindAt({0, 0}), Kind::Fence) << "a refused kind leaves the cell as it was";
    }
    EXPECT_EQ(l.ElementCount(), 3u);
}

TEST(LevelTest, DrawingMovesThePlayerAndTheGateAndErasesWithAnyOtherTool) {
    Level l;
    l.Set({0, 0}, Kind::Brick);
    l.Set({1, 0}, Kind::Player);
    l.Set({2, 0}, Kind::Gate);
    l.Set({3, 0}, Kind::Stone);

    // A second player drawn over the stone: the stone and the first player go.
    std::vector<Element> removed = l.Draw({3, 0}, Kind::Player);
    EXPECT_EQ(removed, (std::vector<Element>{{Kind::Stone, {3, 0}, 0}, {Kind::Player, {1, 0}, 0}}));
    EXPECT_EQ(l.Count(Kind::Player), 1);
    EXPECT_EQ(l.Find(Kind::Player)->cell, (Cell{3, 0}));

    removed = l.Draw({5, 5}, Kind::Gate);
    EXPECT_EQ(removed, (std::vector<Element>{{Kind::Gate, {2, 0}, 0}}));
    EXPECT_EQ(l.Count(Kind::Gate), 1);

    // Drawing the player on its own cell puts it back, last in the list.
    removed = l.Draw({3, 0}, Kind::Player);
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(l.Elements().back().kind, Kind::Player);

    // Every other kind may be drawn any number of times.
    l.Draw({10, 0}, Kind::Spider);
    l.Draw({11, 0}, Kind::Spider);
    EXPECT_EQ(l.Count(Kind::Spider), 2);

    // The eraser (a tool that names no element) clears; on an empty cell it does nothing.
    EXPECT_EQ(l.Draw({10, 0}, Kind::None).size(), 1u);
    EXPECT_EQ(l.KindAt({10, 0}), Kind::None);
    EXPECT_TRUE(l.Draw({40, 40}, Kind::None).empty());
    EXPECT_EQ(l.Draw({11, 0}, Kind::Explosion).size(), 1u) << "a kind no board holds erases";
    EXPECT_EQ(l.Count(Kind::Spider), 0);
}

TEST(LevelTest, ACopyIsAnIndependentSnapshotComparedByValue) {
    Level a;
    a.goal = 5;
    for (int x = 0; x < 50; ++x) a.Set({x, 0}, Kind::Grass);
    const Level snapshot = a;
    EXPECT_EQ(a, snapshot);

    a.Draw({7, 0}, Kind::Diamond);
    EXPECT_NE(a, snapshot);
    EXPECT_EQ(snapshot.KindAt({7, 0}), Kind::Grass);

    // Back to the snapshot: equal again, and its index answers for the restored list.
    a = snapshot;
    EXPECT_EQ(a, snapshot);
    EXPECT_EQ(a.KindAt({7, 0}), Kind::Grass);
    EXPECT_EQ(a.At({49, 0}), &a.Elements()[49]);

    // The same cells in another order are another level: the order is what builds and saves.
    Level b, c;
    b.Set({0, 0}, Kind::Stone);
    b.Set({1, 0}, Kind::Stone);
    c.Set({1, 0}, Kind::Stone);
    c.Set({0, 0}, Kind::Stone);
    EXPECT_NE(b, c);
    Level d = b;
    d.goal = 1;
    EXPECT_NE(b, d);
}

// Random edits over a small area, so cells are hit again and again, checked against a plain
// list: the cell index stays right through every removal and replacement.
TEST(LevelTest, RandomEditsKeepTheCellIndexTrue) {
    std::mt19937 rng(3);
    Level l;
    std::vector<Element> model;
    for (int step = 0; step < 20000; ++step) {
        const Cell cell{int(rng() % 23) - 11, int(rng() % 17) - 8};
        const auto old = std::find_if(model.begin(), model.end(),
                                      [&](const Element& e) { return e.cell == cell; });
        if (rng() % 3 == 0) {
            l.Erase(cell);
            if (old != model.end()) model.erase(old);
        } else {
            const Kind kind = Kind(1 + rng() % 15);
            l.Set(cell, kind);
            if (old != model.end()) model.erase(old);
            model.push_back({kind, cell, kind == Kind::Fence ? level::kFenceDefaultCount : 0});
        }
        ASSERT_EQ(l.Elements(), model) << step;
    }
    for (int x = -11; x <= 11; ++x)
        for (int y = -8; y <= 8; ++y) {
            const auto it = std::find_if(model.begin(), model.end(), [&](const Element& e) {
                return e.cell == Cell{x, y};
            });
            ASSERT_EQ(l.KindAt({x, y}), it == model.end() ? Kind::None : it->kind) << x << " " << y;
        }
}

TEST(LevelTest, CellsFarApartCostNoMoreThanTheirElements) {
    constexpr int far = level::kMaxCell;
    Level l;
    EXPECT_TRUE(l.Set({-far, -far}, Kind::Brick));
    EXPECT_TRUE(l.Set({far, far}, Kind::Brick));
    EXPECT_TRUE(l.Set({0, 0}, Kind::Player));
    EXPECT_EQ(l.KindAt({far, far}), Kind::Brick);
    EXPECT_EQ(l.KindAt({-far, far}), Kind::None);
    EXPECT_EQ(l.ElementCount(), 3u);
    EXPECT_EQ(l.Width(), 2 * far + 1);
    EXPECT_FALSE(l.Set({far + 1, 0}, Kind::Brick)) << "the width would pass what an int holds";
    EXPECT_FALSE(l.Set({0, -far - 1}, Kind::Brick));
    EXPECT_FALSE(l.Cover({0, 0, far + 1, 0}));
    EXPECT_TRUE(l.Cover({-far, 0, 0, 0}));
}

}  // namespace

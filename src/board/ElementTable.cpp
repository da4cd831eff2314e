#include "board/ElementTable.h"

#include "platform/core/Object.h"

namespace elements {
namespace {

// Solid cells are a little smaller than a cell, so resting neighbours never overlap.
constexpr engine::Vec2 kCellBox{0.9f, 0.9f};
// The player's box fills its cell: neighbours' boxes stay 0.05 clear of it.
constexpr engine::Vec2 kPlayerBox{1, 1};
// Stones and diamonds: their rays start 0.1 inside the next cell.
constexpr engine::Vec2 kRoundRadius{0.5f, 0.5f};
// The lava box is a cell box stretched 0.025 past the top of its cell: a round element resting
// on the lava (its circle ends 0.5 below its centre) touches it, and so does one falling into it,
// while side neighbours, what lies below and the boxes of monsters walking over it (they end 0.45
// below their centre) do not.
constexpr engine::Vec2 kLavaBox{0.9f, 0.975f};
constexpr engine::Vec2 kLavaBoxOffset{0, 0.0375f};
constexpr engine::Vec2 kCentred{0, 0};
constexpr engine::Vec2 kNoSize{0, 0};

constexpr auto kBox = ColliderKind::Box;
constexpr auto kCircle = ColliderKind::Circle;
constexpr auto kNone = ColliderKind::None;

std::vector<ElementKind> MakeTable() {
    using namespace engine::Layers;
    using K = level::Kind;
    // clang-format off
    return {
        // kind            collider size          offset          layer
        {K::Player,        kBox,    kPlayerBox,   kCentred,       Player},
        {K::Brick,         kBox,    kCellBox,     kCentred,       Default},
        {K::Grass,         kBox,    kCellBox,     kCentred,       Default},
        {K::Stone,         kCircle, kRoundRadius, kCentred,       Default},
        {K::Diamond,       kCircle, kRoundRadius, kCentred,       Default},
        {K::Wall,          kBox,    kCellBox,     kCentred,       Default},
        {K::MagicWall,     kBox,    kCellBox,     kCentred,       Default},
        // The collider alone blocks the player and the monsters, and stones and diamonds rest
        // on a closed fence (tagged "Gate") instead of rolling off it.
        {K::Fence,         kBox,    kCellBox,     kCentred,       Default},
        // No collider: the gate works by distance, and blasts cannot remove it.
        {K::Gate,          kNone,   kNoSize,      kCentred,       Default},
        {K::MagicMirror,   kBox,    kCellBox,     kCentred,       Walkable},
        {K::Spider,        kBox,    kCellBox,     kCentred,       Enemy},
        {K::Motyl,         kBox,    kCellBox,     kCentred,       Enemy},
        {K::DiamondStatic, kCircle, kRoundRadius, kCentred,       Default},
        {K::Skull,         kBox,    kCellBox,     kCentred,       Enemy},
        // Its own layer, which monsters' probes do not see: they walk into lava and explode.
        {K::Lava,          kBox,    kLavaBox,     kLavaBoxOffset, Lava},
        {K::Explosion,     kBox,    kCellBox,     kCentred,       Default},
        {K::Sparkle,       kNone,   kNoSize,      kCentred,       Default},
    };
    // clang-format on
}

}  // namespace

const std::vector<ElementKind>& All() {
    static const std::vector<ElementKind> table = MakeTable();
    return table;
}

const ElementKind& Of(level::Kind kind) {
    // Rows follow the level's table, which is in storage id order from 1.
    return All().at(size_t(kind) - 1);
}

}  // namespace elements

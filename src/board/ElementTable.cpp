#include "board/ElementTable.h"

#include "board/BoardRules.h"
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
    // clang-format off
    return {
        // id char template                  name            tag                 collider size          offset          layer     sprite
        {1,  'P', "Prefabs/Player",        "Player",        tags::kPlayer,      kBox,    kPlayerBox,   kCentred,       Player,   "Player/idle"},
        {2,  '#', "Prefabs/Brick",         "Brick",         tags::kBrick,       kBox,    kCellBox,     kCentred,       Default,  "Brick"},
        {3,  '.', "Prefabs/Grass",         "Grass",         tags::kGrass,       kBox,    kCellBox,     kCentred,       Default,  "Grass"},
        {4,  'o', "Prefabs/Stone",         "Stone",         tags::kStone,       kCircle, kRoundRadius, kCentred,       Default,  "Stone"},
        {5,  '*', "Prefabs/Diamond",       "Diamond",       tags::kGem,         kCircle, kRoundRadius, kCentred,       Default,  "Diamond"},
        {6,  '=', "Prefabs/Wall",          "Wall",          tags::kWall,        kBox,    kCellBox,     kCentred,       Default,  "Wall"},
        {7,  'M', "Prefabs/Magic Wall",    "Magic Wall",    tags::kMagicWall,   kBox,    kCellBox,     kCentred,       Default,  "MagicWall"},
        // "Gate" is compared by no rule: the collider alone blocks the player and the monsters,
        // and stones and diamonds rest on a closed fence instead of rolling off it.
        {8,  'F', "Prefabs/Fence",         "Fence",         tags::kGate,        kBox,    kCellBox,     kCentred,       Default,  "Fence/closed"},
        // No collider: the gate works by distance, and blasts cannot remove it.
        {9,  'G', "Prefabs/Gate",          "Gate",          tags::kGate,        kNone,   kNoSize,      kCentred,       Default,  "Gate/closed"},
        {10, 'T', "Prefabs/MagicMirror",   "MagicMirror",   tags::kMagicMirror, kBox,    kCellBox,     kCentred,       Walkable, "MagicMirror"},
        {11, 'S', "Prefabs/Spider",        "Spider",        tags::kEnemy,       kBox,    kCellBox,     kCentred,       Enemy,    "Spider/left"},
        {12, 'B', "Prefabs/Motyl",         "Motyl",         tags::kEnemy,       kBox,    kCellBox,     kCentred,       Enemy,    "Motyl/left"},
        {0,  '$', "Prefabs/DiamondStatic", "DiamondStatic", tags::kGem,         kCircle, kRoundRadius, kCentred,       Default,  "DiamondStatic"},
        {0,  'K', "Prefabs/Skull",         "Skull",         tags::kEnemy,       kBox,    kCellBox,     kCentred,       Enemy,    "Skull/left"},
        // Its own layer, which monsters' probes do not see: they walk into lava and explode.
        {0,  'L', "Prefabs/Lava",          "Lava",          tags::kLava,        kBox,    kLavaBox,     kLavaBoxOffset, Lava,     "Lava"},
        {0,  0,   "Prefabs/Explosion",     "Explosion",     tags::kExplosion,   kBox,    kCellBox,     kCentred,       Default,  "Explosion"},
        {0,  0,   "Prefabs/Sparkle",       "Sparkle",       "",                 kNone,   kNoSize,      kCentred,       Default,  "Sparkle"},
    };
    // clang-format on
}

template <class Match>
const ElementKind* Find(Match match) {
    for (const ElementKind& kind : All())
        if (match(kind)) return &kind;
    return nullptr;
}

}  // namespace

const std::vector<ElementKind>& All() {
    // Built on first use: the tag strings it copies are initialised by then.
    static const std::vector<ElementKind> table = MakeTable();
    return table;
}

const ElementKind* ByRecordId(int recordId) {
    if (recordId < 1 || recordId > kLastRecordId) return nullptr;
    return Find([&](const ElementKind& k) { return k.recordId == recordId; });
}

const ElementKind* ByBoardChar(char cell) {
    if (cell == 0) return nullptr;
    return Find([&](const ElementKind& k) { return k.boardChar == cell; });
}

const ElementKind* ByTemplate(std::string_view templatePath) {
    return Find([&](const ElementKind& k) { return k.templatePath == templatePath; });
}

const ElementKind* ByName(std::string_view objectName) {
    return Find([&](const ElementKind& k) { return k.objectName == objectName; });
}

}  // namespace elements

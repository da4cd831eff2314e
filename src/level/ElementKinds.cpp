/*
 * Holds the one constant table of element kinds and answers lookups in it by kind, record id,
 * board character, template path and object name. The rows stand in storage id order, which a
 * compile-time check enforces, so a lookup by kind or record id is plain indexing; one by
 * character goes through a 256-entry index built from the same table, and paths and names are
 * searched row by row. The rows handed out are static constant data, so pointers to them last for
 * the whole run.
 */
#include "level/ElementKinds.h"

#include <array>

namespace level {
namespace {

using K = Kind;
namespace t = tags;

// clang-format off
constexpr std::array<ElementKind, kKindCount> kTable = {{
    // kind              id  char template                 name             tag              sprite
    {K::Player,        1,  'P', "Prefabs/Player",        "Player",        t::kPlayer,      "Player/idle"},
    {K::Brick,         2,  '#', "Prefabs/Brick",         "Brick",         t::kBrick,       "Brick"},
    {K::Grass,         3,  '.', "Prefabs/Grass",         "Grass",         t::kGrass,       "Grass"},
    {K::Stone,         4,  'o', "Prefabs/Stone",         "Stone",         t::kStone,       "Stone"},
    {K::Diamond,       5,  '*', "Prefabs/Diamond",       "Diamond",       t::kGem,         "Diamond"},
    {K::Wall,          6,  '=', "Prefabs/Wall",          "Wall",          t::kWall,        "Wall"},
    {K::MagicWall,     7,  'M', "Prefabs/Magic Wall",    "Magic Wall",    t::kMagicWall,   "MagicWall"},
    // A tag no rule compares, but one of those the editor clears its board by: the fence's
    // collider alone blocks the player and the monsters, and stones rest on a closed fence.
    {K::Fence,         8,  'F', "Prefabs/Fence",         "Fence",         t::kGate,        "Fence/closed"},
    {K::Gate,          9,  'G', "Prefabs/Gate",          "Gate",          t::kGate,        "Gate/closed"},
    {K::MagicMirror,   10, 'T', "Prefabs/MagicMirror",   "MagicMirror",   t::kMagicMirror, "MagicMirror"},
    {K::Spider,        11, 'S', "Prefabs/Spider",        "Spider",        t::kEnemy,       "Spider/left"},
    {K::Motyl,         12, 'B', "Prefabs/Motyl",         "Motyl",         t::kEnemy,       "Motyl/left"},
    {K::DiamondStatic, 0,  '$', "Prefabs/DiamondStatic", "DiamondStatic", t::kGem,         "DiamondStatic"},
    {K::Skull,         0,  'K', "Prefabs/Skull",         "Skull",         t::kEnemy,       "Skull/left"},
    {K::Lava,          0,  'L', "Prefabs/Lava",          "Lava",          t::kLava,        "Lava"},
    {K::Explosion,     0,  0,   "Prefabs/Explosion",     "Explosion",     t::kExplosion,   "Explosion"},
    {K::Sparkle,       0,  0,   "Prefabs/Sparkle",       "Sparkle",       "",              "Sparkle"},
}};
// clang-format on

constexpr bool InStorageIdOrder() {
    // Row i must hold storage id i + 1, since None takes 0 and has no row: Player (1) sits in row
    // 0, Sparkle (17) in row 16. A row missing from the end would be left as None, id 0, and stop
    // the build here too.
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].StorageId() != int(i) + 1) return false;
    return true;
}
static_assert(InStorageIdOrder(), "KindInfo finds a row by its storage id");

constexpr bool RecordIdsAreStorageIds() {
    for (const ElementKind& k : kTable)
        if (k.recordId != 0 && k.recordId != k.StorageId()) return false;
    // Ties kLastRecordId to the table: row 11 (Motyl) has to carry 12, the highest id ByRecordId
    // accepts.
    return kTable[kLastRecordId - 1].recordId == kLastRecordId;
}
static_assert(RecordIdsAreStorageIds(), "ByRecordId finds a row by its record id");

// Board characters are looked up once per cell of a board file.
constexpr std::array<Kind, 256> MakeCharIndex() {
    // Value-initialised, so a character without a row stays Kind::None, which ByBoardChar turns
    // into null.
    std::array<Kind, 256> index{};
    // Effects have character 0 and are left out, so a NUL cell finds nothing. The cast keeps
    // characters above 127 from becoming negative indexes where char is signed. If two rows shared
    // a character, the later one would win.
    for (const ElementKind& k : kTable)
        if (k.boardChar != 0) index[static_cast<unsigned char>(k.boardChar)] = k.kind;
    return index;
}
constexpr std::array<Kind, 256> kCharIndex = MakeCharIndex();

// KindInfo's answer when there is no row. Its board character is 0, so StandsOnBoard() is false
// and Level::Set refuses such a kind without a check of its own.
constexpr ElementKind kNoKind{};

template <class Match>
const ElementKind* Find(Match match) {
    // Loops by reference because the address of the matching row is returned; a copy would be gone
    // by then.
    for (const ElementKind& kind : kTable)
        if (match(kind)) return &kind;
    return nullptr;
}

}  // namespace

std::span<const ElementKind> AllKinds() {
    return kTable;
}

const ElementKind& KindInfo(Kind kind) {
    const int id = int(kind);
    // A Kind can be cast from any byte, so values 18 to 255 are caught here before they index past
    // the table.
    if (id < 1 || id > int(kTable.size())) return kNoKind;
    return kTable[size_t(id - 1)];
}

const ElementKind* ByRecordId(int recordId) {
    // The range ends at 12 although the table goes on: id 13 gives null, not the DiamondStatic
    // row.
    if (recordId < kFirstRecordId || recordId > kLastRecordId) return nullptr;
    return &kTable[size_t(recordId - 1)];
}

const ElementKind* ByBoardChar(char cell) {
    // The same unsigned cast as in MakeCharIndex, so that both arrive at the same slot.
    const Kind kind = kCharIndex[static_cast<unsigned char>(cell)];
    return kind == Kind::None ? nullptr : &KindInfo(kind);
}

const ElementKind* ByTemplate(std::string_view templatePath) {
    return Find([&](const ElementKind& k) { return k.templatePath == templatePath; });
}

const ElementKind* ByName(std::string_view objectName) {
    return Find([&](const ElementKind& k) { return k.objectName == objectName; });
}

}  // namespace level

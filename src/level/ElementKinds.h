#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The level model: what a board is, as plain data that every other layer reads and writes.
namespace level {

// Tags by which board elements recognise each other.
namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBrick = "Brick";
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kStone = "Stone";
inline constexpr std::string_view kGem = "Gem";
inline constexpr std::string_view kWall = "Wall";
inline constexpr std::string_view kMagicWall = "MagicWall";
inline constexpr std::string_view kGate = "Gate";
inline constexpr std::string_view kMagicMirror = "MagicMirror";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kLava = "Lava";
inline constexpr std::string_view kExplosion = "Explosion";
}  // namespace tags

// Every element kind. Its value is the kind's storage id, the number a level keeps in a cell:
// the twelve kinds a stored board can hold first, numbered by their record ids, then the kinds
// only board files hold, then the effects, which no level holds.
enum class Kind : std::uint8_t {
    None = 0,
    Player,
    Brick,
    Grass,
    Stone,
    Diamond,
    Wall,
    MagicWall,
    Fence,
    Gate,
    MagicMirror,
    Spider,
    Motyl,
    DiamondStatic,
    Skull,
    Lava,
    Explosion,
    Sparkle,
};

// The one place an element kind's identity is written: how board files and stored boards name
// it, the template it is made from, its objects' name, its tag and the picture it shows at rest.
// What the board adds (collider, collision layer, behaviour) lives in the board layer's table.
struct ElementKind {
    Kind kind = Kind::None;
    // block_id of a stored board element record (1 to 12), or 0 for kinds never stored.
    int recordId = 0;
    // The cell character in a board file, or 0 for kinds no board holds (effects).
    char boardChar = 0;
    std::string_view templatePath;
    // Objects made from the template are named after its last part.
    std::string_view objectName;
    // Empty for kinds no rule compares.
    std::string_view tag;
    // The sprite its objects show at rest, a name of the element art (pixelart/ElementArt.h):
    // the game's templates start with it and the server draws board previews with it.
    std::string_view sprite;

    constexpr int StorageId() const { return int(kind); }
    // A level (a board file, a stored board, the editor's board) can hold the kind.
    constexpr bool StandsOnBoard() const { return boardChar != 0; }
};

// Kinds in the table, None not counted.
inline constexpr std::size_t kKindCount = 17;
inline constexpr int kFirstRecordId = 1;
inline constexpr int kLastRecordId = 12;
// The diamonds a fence opens at when its board gives no count (a record's special value 0).
inline constexpr int kFenceDefaultCount = 1;

// Every kind but None, in storage id order (so record kinds first, in record id order).
std::span<const ElementKind> AllKinds();
// The row of a kind; None and values beyond the table have an empty row (no template).
const ElementKind& KindInfo(Kind kind);
// The kind of a record id, board-file character, template path or object name; null if none.
const ElementKind* ByRecordId(int recordId);
const ElementKind* ByBoardChar(char cell);
const ElementKind* ByTemplate(std::string_view templatePath);
const ElementKind* ByName(std::string_view objectName);
// Only a fence has a special value (its diamonds to open); every other kind carries 0.
inline bool CarriesCount(Kind kind) {
    return kind == Kind::Fence;
}

}  // namespace level

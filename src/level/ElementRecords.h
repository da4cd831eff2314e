#pragma once
#include <optional>
#include <string>
#include <vector>

#include "level/Level.h"

namespace level {

// The stored-board codec: a board travels to and from the server as a list of element
// records, one per element in list order. The goal travels beside it (the board's
// "diamods_to_complete"), and nothing else of a level does.

// One element of a stored board, with the member names it travels under.
struct LoadedElements {
    int block_id = 0;
    // A fence's diamonds to open, 0 for the fence's own count; 0 for every other element.
    int special_value = 0;
    float posX = 0;
    float posY = 0;
};

// The JSON member names of a record.
namespace members {
inline constexpr const char* kBlockId = "block_id";
inline constexpr const char* kSpecialValue = "special_value";
inline constexpr const char* kPosX = "posX";
inline constexpr const char* kPosY = "posY";
}  // namespace members

// How far from cell 0 0 a stored element may lie, and the largest special value it may carry
// (the fence count field takes three digits).
inline constexpr int kMaxCoordinate = 10000;
inline constexpr int kMaxSpecialValue = 999;
// The most elements a stored board holds: far above any hand-drawn board, low enough that one
// board cannot fill the server's disk.
inline constexpr int kMaxStoredElements = 10'000;

// Only a fence's record sends its special value.
bool SendsSpecialValue(int blockId);

// Why a record cannot stand in a level, in a few words ("block_id 13 names no element",
// "posX 2.5 is no whole cell", "posY 10001 lies beyond 10000 cells"); empty when it can.
std::string RecordProblem(const LoadedElements& record);

struct DecodedRecords {
    // A players' level of the records' elements (its goal is left at 0 for the caller to set).
    Level level;
    // One line per record left out, naming it by its place in the list: a record that fails
    // RecordProblem (records that name no element are skipped, as every reader of a stored
    // board skips them), one in a cell an earlier record took, a second player or gate.
    std::vector<std::string> skipped;
};

// Reads a stored board. A fence record's special value of 0 or below (none given) becomes
// kFenceDefaultCount; other records' special values are ignored.
DecodedRecords FromRecords(const std::vector<LoadedElements>& records);

// The records of a level in list order, a fence with its count. Nothing, with error naming
// the first element that a stored board cannot hold: a kind without a record id (lava, static
// diamonds, skulls), a cell beyond kMaxCoordinate, a fence count outside 1..kMaxSpecialValue
// (a record would read 0 as the fence's own count).
std::optional<std::vector<LoadedElements>> ToRecords(const Level& level, std::string& error);

}  // namespace level

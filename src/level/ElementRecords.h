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

// Only a fence's record sends its special value.
bool SendsSpecialValue(int blockId);

// Why a record cannot stand in a level, in a few words ("block_id 13 names no element",
// "posX 2.5 is no whole cell"); empty when it can. A special value matters for a fence only.
std::string RecordProblem(const LoadedElements& record);

struct DecodedRecords {
    // A players' level of the records' elements (its goal is left at 0 for the caller to set).
    Level level;
    // One line per record left out, naming it by its place in the list: a record that fails
    // RecordProblem (records that name no element are skipped, as every reader of a stored
    // board skips them), one for a cell an earlier record took, a second player or gate.
    std::vector<std::string> skipped;
};

// Reads a stored board. A fence record's special value 0 becomes kFenceDefaultCount.
DecodedRecords FromRecords(const std::vector<LoadedElements>& records);

// The records of a level in list order, a fence with its count. Nothing, with error naming
// the first element that a stored board cannot hold: a kind without a record id (lava, static
// diamonds, skulls), a cell beyond kMaxCoordinate, a fence count beyond kMaxSpecialValue or
// of 0 (which a record would read as the fence's own count).
std::optional<std::vector<LoadedElements>> ToRecords(const Level& level, std::string& error);

}  // namespace level

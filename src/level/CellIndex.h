#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "level/Cell.h"

namespace level {

// Finds a level's element by its cell: a hash table over any int cell (the editor draws without
// bounds, stored boards reach 10,000 cells out), kept in one flat array so that copying a level
// for an undo step copies flat arrays, not a node per cell.
class CellIndex {
public:
    static constexpr std::uint64_t kNone = UINT64_MAX;

    // The value kept for the cell, or kNone.
    std::uint64_t Find(Cell cell) const;
    // Keeps value for the cell, replacing any value it had.
    void Put(Cell cell, std::uint64_t value);
    void Remove(Cell cell);

private:
    struct Slot {
        Cell cell;
        std::uint64_t value = kNone;
    };

    std::size_t Home(Cell cell) const;
    std::size_t Mask() const { return slots_.size() - 1; }
    void Grow();

    // A power of two long, at most half full; a slot whose value is kNone is free.
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace level

#pragma once

namespace level {

// How far from 0 0 a level's cells may lie, so that a level's width and height fit an int. The
// editor draws without bounds, but no view is panned this far.
inline constexpr int kMaxCell = 1'000'000'000;

// A grid cell: x to the right, y upwards, the bottom row of a board file at y = 0.
struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell, Cell) = default;
};

inline bool IsWithinLimits(Cell c) {
    return c.x >= -kMaxCell && c.x <= kMaxCell && c.y >= -kMaxCell && c.y <= kMaxCell;
}

// The cells a level covers, from its lower left to its upper right cell; empty when it covers
// none.
struct Extent {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;

    bool IsEmpty() const { return maxX < minX || maxY < minY; }
    int Width() const { return IsEmpty() ? 0 : maxX - minX + 1; }
    int Height() const { return IsEmpty() ? 0 : maxY - minY + 1; }
    bool Contains(Cell c) const { return c.x >= minX && c.x <= maxX && c.y >= minY && c.y <= maxY; }
    // Widens the extent to take in the cell.
    void Include(Cell c) {
        if (IsEmpty()) {
            *this = {c.x, c.y, c.x, c.y};
            return;
        }
        if (c.x < minX) minX = c.x;
        if (c.x > maxX) maxX = c.x;
        if (c.y < minY) minY = c.y;
        if (c.y > maxY) maxY = c.y;
    }
    friend bool operator==(const Extent&, const Extent&) = default;
};

}  // namespace level

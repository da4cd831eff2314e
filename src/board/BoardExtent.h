#pragma once
#include "platform/core/Vec.h"

class BoardPlay;

// The cells a board was laid out on, from its lower left to its upper right cell. An empty
// extent is a board whose size nobody gave: then nothing is limited by it.
struct BoardExtent {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;

    bool IsEmpty() const { return maxX < minX || maxY < minY; }
    // Widens the extent to take in the cell nearest to a position.
    void Include(engine::Vec2 position);
    // The position lies within the extent widened by reach cells on every side.
    bool Contains(engine::Vec2 position, float reach = 0) const;
};

// An element this many cells beyond the board's extent has left the board for good (it fell or
// walked out of a board without a closed border) and is removed.
constexpr float kOffBoardReach = 3;

// The position lies beyond the play's board extent by more than kOffBoardReach cells.
bool IsOffTheBoard(const BoardPlay* gameplayManager, engine::Vec3 position);

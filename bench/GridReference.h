#pragma once
#include <cstdint>
#include <vector>

#include "level/Level.h"

// The floor of what a board step can cost: the classic grid-game simulation of the same boards,
// one byte of kind and one byte of timer per cell and one scan per step. It keeps the board's
// rates (a stone falls a cell in 12 steps, a diamond in 10, both roll in 20, a butterfly moves a
// cell in 20, lava looks at its neighbours every 60 steps and fills a free one 60 steps later),
// not its every rule, so it measures what the work costs rather than what the game does.
class GridReference {
public:
    // The cells of a level's bounds, top row first.
    explicit GridReference(const level::Level& level);
    void Step();
    // Cells whose element is on its way to the next cell.
    int Moving() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    enum Kind : uint8_t { kEmpty, kSoil, kBrick, kWall, kStone, kGem, kButterfly, kLava, kPlayer };
    // The timer byte: steps left of the current move or wait, and the parity of the last step
    // that handled the cell's element (so an element that moved on is not handled twice).
    static constexpr uint8_t kCountMask = 0x7f;
    static constexpr uint8_t kParity = 0x80;

    void Fall(int i, uint8_t stepsPerCell);
    void Butterfly(int i);
    void Lava(int i);
    void MoveTo(int from, int to, uint8_t steps);
    bool IsRound(int i) const { return kind_[size_t(i)] == kStone || kind_[size_t(i)] == kGem; }
    bool IsRollOff(int i) const {
        return IsRound(i) || kind_[size_t(i)] == kBrick || kind_[size_t(i)] == kWall;
    }

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> kind_;
    std::vector<uint8_t> timer_;
    // Lava about to fill a cell: the byte is set while a spawn waits.
    std::vector<uint8_t> pendingLava_;
    uint8_t parity_ = 0;
    uint32_t random_ = 1;
};

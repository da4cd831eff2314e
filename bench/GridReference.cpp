/*
 * Simulates a board on flat row-major arrays, as a yardstick for the engine's step. Each step
 * scans the interior cells, counts down their timers and lets a cell act once its count reaches
 * zero. A timer byte holds the remaining count together with a parity bit that marks the cell as
 * handled in the current step. The outer ring is not scanned, which keeps every neighbour index
 * inside the arrays.
 */
#include "GridReference.h"

namespace {
// Steps between actions. Each must fit in kCountMask, because it shares a byte with the parity
// bit. A stone that falls at step 100 counts 12 down and acts again at step 112.
constexpr uint8_t kStoneFall = 12, kGemFall = 10, kRoll = 20, kButterflyMove = 20;
constexpr uint8_t kLavaInterval = 60;
}  // namespace

GridReference::GridReference(const level::Level& level) {
    const level::Extent& area = level.Bounds();
    height_ = area.Height();
    width_ = area.Width();
    kind_.assign(size_t(width_ * height_), kEmpty);
    timer_.assign(kind_.size(), 0);
    pendingLava_.assign(kind_.size(), 0);
    for (const level::Element& e : level.Elements()) {
        Kind k = kEmpty;
        switch (e.kind) {
            case level::Kind::Grass:
                k = kSoil;
                break;
            case level::Kind::Brick:
                k = kBrick;
                break;
            case level::Kind::Wall:
                k = kWall;
                break;
            case level::Kind::Stone:
                k = kStone;
                break;
            case level::Kind::Diamond:
                k = kGem;
                break;
            case level::Kind::Motyl:
                k = kButterfly;
                break;
            case level::Kind::Lava:
                k = kLava;
                break;
            case level::Kind::Player:
                k = kPlayer;
                break;
            default:
                break;
        }
        // Level y grows upwards and rows grow downwards. With maxY 58, minX 0 and width 59, cell
        // (3, 56) lands in row 2 at index 121.
        const int row = area.maxY - e.cell.y;
        kind_[size_t(row * width_ + e.cell.x - area.minX)] = k;
    }
}

void GridReference::MoveTo(int from, int to, uint8_t steps) {
    kind_[size_t(to)] = kind_[size_t(from)];
    kind_[size_t(from)] = kEmpty;
    timer_[size_t(to)] = uint8_t(parity_ | steps);
    timer_[size_t(from)] = 0;
}

void GridReference::Fall(int i, uint8_t stepsPerCell) {
    const int below = i + width_;
    if (kind_[size_t(below)] == kEmpty) return MoveTo(i, below, stepsPerCell);
    if (!IsRollOff(below)) return;
    // A roll only moves sideways, but it also needs the cell below that side free, so the element
    // can drop on its next turn. Right is tried before left.
    if (kind_[size_t(i + 1)] == kEmpty && kind_[size_t(below + 1)] == kEmpty)
        return MoveTo(i, i + 1, kRoll);
    if (kind_[size_t(i - 1)] == kEmpty && kind_[size_t(below - 1)] == kEmpty)
        MoveTo(i, i - 1, kRoll);
}

void GridReference::Butterfly(int i) {
    const int steps[4] = {1, -1, -width_, width_};
    int free[4];
    int n = 0;
    for (int s : steps)
        if (kind_[size_t(i + s)] == kEmpty) free[n++] = s;
    // A boxed-in butterfly keeps a zero count, so it looks again at the next step.
    if (n == 0) return;
    random_ = random_ * 1664525u + 1013904223u;
    MoveTo(i, i + free[(random_ >> 16) % uint32_t(n)], kButterflyMove);
}

void GridReference::Lava(int i) {
    timer_[size_t(i)] = uint8_t(parity_ | kLavaInterval);
    const int steps[4] = {-width_, width_, 1, -1};
    for (int s : steps) {
        const int j = i + s;
        if (kind_[size_t(j)] == kEmpty && !pendingLava_[size_t(j)]) {
            pendingLava_[size_t(j)] = 1;
            // Keeps the target's own parity bit, so a cell still to be scanned in this step is not
            // skipped.
            timer_[size_t(j)] = uint8_t((timer_[size_t(j)] & kParity) | kLavaInterval);
        }
    }
}

void GridReference::Step() {
    parity_ ^= kParity;
    // Bottom row first, so an element that falls lands in a row already scanned.
    for (int y = height_ - 2; y >= 1; --y)
        for (int x = 1; x < width_ - 1; ++x) {
            const int i = y * width_ + x;
            uint8_t& t = timer_[size_t(i)];
            // Skips an element that has just moved into a cell further along the scan, such as a
            // stone rolling right, which would otherwise act twice in one step.
            if ((t & kParity) == parity_) continue;
            uint8_t count = t & kCountMask;
            if (count > 0) --count;
            t = uint8_t(parity_ | count);
            if (count > 0) continue;
            // Something may have moved in since the cell was marked. The mark is then dropped
            // without making lava, and the occupant acts one step later.
            if (pendingLava_[size_t(i)]) {
                pendingLava_[size_t(i)] = 0;
                if (kind_[size_t(i)] == kEmpty) kind_[size_t(i)] = kLava;
                continue;
            }
            switch (kind_[size_t(i)]) {
                case kStone:
                    Fall(i, kStoneFall);
                    break;
                case kGem:
                    Fall(i, kGemFall);
                    break;
                case kButterfly:
                    Butterfly(i);
                    break;
                case kLava:
                    Lava(i);
                    break;
                default:
                    break;
            }
        }
}

int GridReference::Moving() const {
    int n = 0;
    // A move fills the target cell at once, so a count above zero is what shows an element still
    // on its way.
    for (size_t i = 0; i < kind_.size(); ++i)
        if ((kind_[i] == kStone || kind_[i] == kGem) && (timer_[i] & kCountMask)) ++n;
    return n;
}

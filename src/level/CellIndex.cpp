#include "level/CellIndex.h"

namespace level {
namespace {
constexpr std::size_t kFirstCapacity = 64;
}  // namespace

std::size_t CellIndex::Home(Cell cell) const {
    // Fibonacci hashing of both coordinates: neighbouring cells land far apart.
    const std::uint64_t key = (std::uint64_t(std::uint32_t(cell.x)) << 32) | std::uint32_t(cell.y);
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
}

std::uint64_t CellIndex::Find(Cell cell) const {
    if (slots_.empty()) return kNone;
    for (std::size_t i = Home(cell);; i = (i + 1) & Mask()) {
        const Slot& slot = slots_[i];
        if (slot.value == kNone) return kNone;
        if (slot.cell == cell) return slot.value;
    }
}

void CellIndex::Put(Cell cell, std::uint64_t value) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    for (std::size_t i = Home(cell);; i = (i + 1) & Mask()) {
        Slot& slot = slots_[i];
        if (slot.value == kNone) {
            slot = {cell, value};
            ++size_;
            return;
        }
        if (slot.cell == cell) {
            slot.value = value;
            return;
        }
    }
}

void CellIndex::Remove(Cell cell) {
    if (slots_.empty()) return;
    std::size_t hole = Home(cell);
    for (;; hole = (hole + 1) & Mask()) {
        if (slots_[hole].value == kNone) return;
        if (slots_[hole].cell == cell) break;
    }
    --size_;
    // Linear probing without tombstones: later slots of the same run move back into the hole
    // unless their home lies cyclically after the hole, so every lookup still finds them.
    for (std::size_t next = (hole + 1) & Mask();; next = (next + 1) & Mask()) {
        if (slots_[next].value == kNone) break;
        const std::size_t home = Home(slots_[next].cell);
        const bool homeAfterHole =
            hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (homeAfterHole) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole] = Slot{};
}

void CellIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstCapacity : old.size() * 2, Slot{});
    size_ = 0;
    for (const Slot& slot : old)
        if (slot.value != kNone) Put(slot.cell, slot.value);
}

}  // namespace level

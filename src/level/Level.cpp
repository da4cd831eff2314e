/*
 * Keeps a board's elements in three parts that must change together: the element list, the stamp
 * list beside it and the index from cell to stamp. A lookup by cell goes from index to stamp, then
 * to a list position by binary search. Set and RemoveAt keep the three in step, and Erase and Draw
 * work through them.
 */
#include "level/Level.h"

#include <algorithm>

namespace level {

bool Level::Cover(const Extent& area) {
    const Cell low{area.minX, area.minY}, high{area.maxX, area.maxY};
    // Both corners are checked before either is included, so a refused area leaves the bounds
    // untouched.
    if (area.IsEmpty() || !IsWithinLimits(low) || !IsWithinLimits(high)) return false;
    extent_.Include(low);
    extent_.Include(high);
    return true;
}

std::size_t Level::PositionOf(std::uint64_t stamp) const {
    // Needs a stamp that is in the list. With stamps 0, 2, 5, stamp 5 gives position 2.
    return std::size_t(std::lower_bound(stamps_.begin(), stamps_.end(), stamp) - stamps_.begin());
}

const Element* Level::At(Cell cell) const {
    const std::uint64_t stamp = index_.Find(cell);
    return stamp == CellIndex::kNone ? nullptr : &elements_[PositionOf(stamp)];
}

Kind Level::KindAt(Cell cell) const {
    const Element* element = At(cell);
    return element ? element->kind : Kind::None;
}

const Element* Level::Find(Kind kind) const {
    for (const Element& e : elements_)
        if (e.kind == kind) return &e;
    return nullptr;
}

int Level::Count(Kind kind) const {
    return int(std::count_if(elements_.begin(), elements_.end(),
                             [kind](const Element& e) { return e.kind == kind; }));
}

bool Level::Set(Cell cell, Kind kind, int specialValue) {
    if (!KindInfo(kind).StandsOnBoard() || !IsWithinLimits(cell)) return false;
    // Comes after the checks, so a refused call leaves the old element standing. A replacement
    // goes to the end with the highest stamp yet, which keeps the stamps sorted for PositionOf.
    const std::uint64_t old = index_.Find(cell);
    if (old != CellIndex::kNone) RemoveAt(PositionOf(old));
    elements_.push_back({kind, cell, CarriesCount(kind) ? specialValue : 0});
    stamps_.push_back(nextStamp_);
    index_.Put(cell, nextStamp_++);
    extent_.Include(cell);
    return true;
}

bool Level::Set(Cell cell, Kind kind) {
    return Set(cell, kind, CarriesCount(kind) ? kFenceDefaultCount : 0);
}

std::optional<Element> Level::Erase(Cell cell) {
    const std::uint64_t stamp = index_.Find(cell);
    if (stamp == CellIndex::kNone) return std::nullopt;
    const std::size_t position = PositionOf(stamp);
    const Element removed = elements_[position];
    RemoveAt(position);
    return removed;
}

std::vector<Element> Level::Draw(Cell cell, Kind kind) {
    std::vector<Element> removed;
    if (std::optional<Element> old = Erase(cell)) removed.push_back(*old);
    // A loop, because Set alone does not stop a level from holding several players or gates; all
    // of them go.
    if (IsSingleInstance(kind))
        while (const Element* other = Find(kind)) removed.push_back(*Erase(other->cell));
    Set(cell, kind);
    return removed;
}

void Level::RemoveAt(std::size_t position) {
    // The index entry goes first, while the list can still tell which cell it belongs to.
    index_.Remove(elements_[position].cell);
    elements_.erase(elements_.begin() + std::ptrdiff_t(position));
    stamps_.erase(stamps_.begin() + std::ptrdiff_t(position));
}

}  // namespace level

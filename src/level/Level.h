#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "level/Cell.h"
#include "level/CellIndex.h"
#include "level/ElementKinds.h"
#include "level/PlayMode.h"

namespace level {

// One placed element: its kind, its cell and its special value.
struct Element {
    Kind kind = Kind::None;
    Cell cell;
    // A fence's diamonds to open (kFenceDefaultCount where its board gave none); 0 for every
    // other kind.
    int specialValue = 0;
    friend bool operator==(const Element&, const Element&) = default;
};

// A board as data: its settings and its elements, at most one a cell, in list order. The list
// order is the order in which the board builds its objects (and so the order in which their
// components run), a save sends its records, and the editor's drawing appends: a board file
// lists its cells bottom row first, left to right; a stored board keeps its records' order.
//
// A plain value: copy it to keep a snapshot (flat arrays only, so an undo step of a full
// 200 x 200 board costs a fraction of a millisecond), compare it with ==.
class Level {
public:
    // Diamonds to collect before the gate opens (gemsToFinishClassicAndPlayerChallenge).
    int goal = 0;
    PlayMode mode = PlayMode::Classic;
    // A board file's extra lives for its own run; none for every other board.
    std::optional<int> lives;

    const std::vector<Element>& Elements() const { return elements_; }
    std::size_t ElementCount() const { return elements_.size(); }
    bool IsEmpty() const { return elements_.empty(); }
    // The cells the level covers: a board file's whole map, and every cell an element was
    // placed in. Removing an element never narrows it.
    const Extent& Bounds() const { return extent_; }
    int Width() const { return extent_.Width(); }
    int Height() const { return extent_.Height(); }
    // Widens the bounds to cover an area (a board file's map, empty cells included); an area
    // reaching beyond kMaxCell changes nothing and gives false.
    bool Cover(const Extent& area);

    // The element in the cell, or null when the cell is empty. The pointer lasts until the
    // next change.
    const Element* At(Cell cell) const;
    Kind KindAt(Cell cell) const;
    // The first element of a kind in list order, or null.
    const Element* Find(Kind kind) const;
    int Count(Kind kind) const;

    // Puts an element of the kind in the cell, in place of whatever stood there, as the last of
    // the list. specialValue is a fence's count and is 0 for every other kind. A kind no board
    // holds (None, the effects) or a cell beyond kMaxCell changes nothing and gives false.
    bool Set(Cell cell, Kind kind, int specialValue);
    // As above, with the kind's own special value (a fence opens at kFenceDefaultCount).
    bool Set(Cell cell, Kind kind);
    // Empties the cell; gives the element that stood there.
    std::optional<Element> Erase(Cell cell);
    // The editor's drawing of one cell: whatever stands there goes, a player or a gate drawn
    // elsewhere moves here (a board has one of each), then the kind is placed. A kind no board
    // holds (the eraser) only clears the cell. Gives what was removed, in order.
    std::vector<Element> Draw(Cell cell, Kind kind);

    friend bool operator==(const Level& a, const Level& b) {
        return a.goal == b.goal && a.mode == b.mode && a.lives == b.lives &&
               a.extent_ == b.extent_ && a.elements_ == b.elements_;
    }

private:
    // The position in the list of the element placed with a stamp.
    std::size_t PositionOf(std::uint64_t stamp) const;
    void RemoveAt(std::size_t position);

    std::vector<Element> elements_;
    // Each element's stamp, in the same order: the number of placements before its own, so the
    // stamps rise along the list. The index keeps stamps rather than positions, so removing an
    // element from the middle of the list moves no other element's entry.
    std::vector<std::uint64_t> stamps_;
    std::uint64_t nextStamp_ = 0;
    Extent extent_;
    // Cell to stamp.
    CellIndex index_;
};

// Kinds of which a board has at most one: a second one drawn moves the first.
inline bool IsSingleInstance(Kind kind) {
    return kind == Kind::Player || kind == Kind::Gate;
}

}  // namespace level

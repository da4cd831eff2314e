#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "level/Level.h"

// The editor's undo and redo: the board as it was before each change (a stroke, a fence's new
// count), as whole level values, so an undo brings back exactly the board there was, its list
// order included. The oldest steps go once there are more than kMaxSteps or they take more than
// kMaxBytes, so a very large board keeps fewer steps.
class EditorHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // The board before a change that made `now`; what could be redone is forgotten.
    void Record(level::Level before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The board to go back to; call only when CanUndo, and then KeepForRedo with the board it
    // replaced. (Two steps, so the board shown can be moved in without a copy.)
    level::Level TakeUndo();
    void KeepForRedo(level::Level replaced);
    // The board to go forward to; call only when CanRedo, then KeepForUndo.
    level::Level TakeRedo();
    void KeepForUndo(level::Level replaced);
    void Clear();

    // Roughly what a level value takes in memory, for the limit.
    static std::size_t SizeOf(const level::Level& l);

private:
    void Trim();

    std::deque<level::Level> undo_;
    std::vector<level::Level> redo_;
    std::size_t bytes_ = 0;
};

/*
 * Keeps two stacks of whole boards and a running total of their estimated size. Each Take and Keep
 * call adjusts that total, and Record and KeepForUndo then let Trim drop the oldest undo steps.
 * Redo steps count towards the total until they are taken or cleared.
 */
#include "editor/EditorHistory.h"

#include <utility>

namespace {
// An element in the list, its stamp and its share of the cell index (kept at most half full).
constexpr std::size_t kBytesPerElement = sizeof(level::Element) + 8 + 2 * 16;
}  // namespace

std::size_t EditorHistory::SizeOf(const level::Level& l) {
    return sizeof(level::Level) + l.ElementCount() * kBytesPerElement;
}

void EditorHistory::Record(level::Level before) {
    for (const level::Level& l : redo_) bytes_ -= SizeOf(l);
    redo_.clear();
    bytes_ += SizeOf(before);
    undo_.push_back(std::move(before));
    Trim();
}

level::Level EditorHistory::TakeUndo() {
    level::Level back = std::move(undo_.back());
    undo_.pop_back();
    // Measured on the value that now holds the elements, so the amount taken off matches the
    // amount added.
    bytes_ -= SizeOf(back);
    return back;
}

void EditorHistory::KeepForRedo(level::Level replaced) {
    bytes_ += SizeOf(replaced);
    redo_.push_back(std::move(replaced));
}

level::Level EditorHistory::TakeRedo() {
    level::Level forward = std::move(redo_.back());
    redo_.pop_back();
    bytes_ -= SizeOf(forward);
    return forward;
}

void EditorHistory::KeepForUndo(level::Level replaced) {
    bytes_ += SizeOf(replaced);
    undo_.push_back(std::move(replaced));
    Trim();
}

void EditorHistory::Clear() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
}

// Drops steps from the front: with 101 small steps the oldest goes and 100 stay.
void EditorHistory::Trim() {
    // The newest step always stays, however large.
    while (undo_.size() > 1 && (undo_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
        bytes_ -= SizeOf(undo_.front());
        undo_.pop_front();
    }
}

#include "platform/core/HookList.h"

#include <algorithm>
#include <iterator>

#include "platform/core/ListRoom.h"

namespace engine {
namespace {
bool EarlierCreated(const Component* a, const Component* b) {
    return a->order() < b->order();
}
bool LaterCreated(const Component* a, const Component* b) {
    return a->order() > b->order();
}
}  // namespace

void HookList::Woken(Component* c) {
    // Woken in its own turn, it simply stays on when the turn ends.
    if (running_ && c == current_) return;
    if (running_ && c->order() > position_) {
        aheadHeap_.push_back(c);
        std::push_heap(aheadHeap_.begin(), aheadHeap_.end(), LaterCreated);
    } else {
        later_.push_back(c);
    }
}

void HookList::Asleep(Component* c) {
    if (running_ && c == current_) return;
    // Put to sleep from outside its own hook: wherever it is listed, it is crossed out.
    std::replace(items_.begin(), items_.end(), c, static_cast<Component*>(nullptr));
    std::replace(next_.begin(), next_.end(), c, static_cast<Component*>(nullptr));
    std::erase(later_, c);
    std::erase(aheadHeap_, c);
    std::make_heap(aheadHeap_.begin(), aheadHeap_.end(), LaterCreated);
}

void HookList::JoinWoken() {
    if (later_.empty()) return;
    std::erase(items_, nullptr);
    std::sort(later_.begin(), later_.end(), EarlierCreated);
    next_.clear();
    std::merge(items_.begin(), items_.end(), later_.begin(), later_.end(),
               std::back_inserter(next_), EarlierCreated);
    items_.swap(next_);
    later_.clear();
    GiveBackRoom(later_);
}

void HookList::GiveBackRoomOfSleepers() {
    // Once most of the components have fallen asleep, the list and the one it is rebuilt in
    // give back the room of those that ran before.
    if (items_.size() >= items_.capacity() / 4) return;
    GiveBackRoom(items_);
    std::vector<Component*> rebuilt;
    rebuilt.reserve(items_.capacity());
    next_.swap(rebuilt);
}

}  // namespace engine

#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ListRoom.h"

namespace engine {

// The components that run one per-frame hook, in creation order, leaving out those asleep. A
// component woken during a pass runs in it when the pass has not reached it yet, else in the
// next; components added during a pass first run in the next.
class HookList {
public:
    void Add(Component* c) { items_.push_back(c); }
    // Calls run for each component of the pass.
    template <class F>
    void Pass(F&& run);
    void Woken(Component* c);
    // Whether the running pass is past the turn of a component of this creation order.
    bool HasPassed(unsigned long long order) const { return running_ && position_ > order; }
    // The component fell asleep: it leaves at once, or as the pass passes it.
    void Asleep(Component* c);
    // Drops the components the predicate picks (the dead, before their memory goes).
    template <class P>
    void Sweep(P&& dead);

private:
    void JoinWoken();
    void GiveBackRoomOfSleepers();
    std::vector<Component*> items_;
    std::vector<Component*> next_;       // the list after the running pass
    std::vector<Component*> later_;      // woken for the next pass
    std::vector<Component*> aheadHeap_;  // woken during the pass ahead of it, earliest on top
    const Component* current_ = nullptr;
    unsigned long long position_ = 0;
    bool running_ = false;
};

template <class F>
void HookList::Pass(F&& run) {
    JoinWoken();
    const size_t n = items_.size();
    next_.clear();
    running_ = true;
    auto later = [](const Component* a, const Component* b) { return a->order() > b->order(); };
    for (size_t i = 0;;) {
        while (i < n && !items_[i]) ++i;
        Component* c;
        if (!aheadHeap_.empty() && (i == n || aheadHeap_.front()->order() < items_[i]->order())) {
            std::pop_heap(aheadHeap_.begin(), aheadHeap_.end(), later);
            c = aheadHeap_.back();
            aheadHeap_.pop_back();
        } else if (i < n) {
            c = items_[i++];
        } else {
            break;
        }
        position_ = c->order();
        current_ = c;
        if (!c->asleep()) run(c);
        if (!c->asleep()) next_.push_back(c);
    }
    current_ = nullptr;
    running_ = false;
    GiveBackRoom(aheadHeap_);
    for (size_t i = n; i < items_.size(); ++i)
        if (items_[i]) next_.push_back(items_[i]);
    items_.swap(next_);
    GiveBackRoomOfSleepers();
}

template <class P>
void HookList::Sweep(P&& dead) {
    std::erase_if(items_, [&](Component* c) { return !c || dead(c); });
    std::erase_if(later_, dead);
}

}  // namespace engine

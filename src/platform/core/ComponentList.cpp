/*
 * Keeps a counted array of owning pointers in one pool block of exact size, so each Add moves the
 * whole list to a new block.
 */
#include "platform/core/ComponentList.h"

#include <memory>
#include <new>

#include "platform/core/Component.h"
#include "platform/core/SlotPool.h"

namespace engine {

ComponentList::~ComponentList() {
    if (!block_) return;
    // First added, first destroyed, as a vector of them would.
    std::destroy_n(items(), size());
    // The pool needs the size the block was allocated with, which is recomputed from the count.
    SlotPool::Free(block_, BlockBytes(size()));
}

void ComponentList::Add(Item component) {
    const std::size_t n = size();
    auto* grown = ::new (SlotPool::Allocate(BlockBytes(n + 1))) Header{n + 1};
    Item* to = reinterpret_cast<Item*>(grown + 1);
    if (block_) {
        std::uninitialized_move_n(items(), n, to);
        std::destroy_n(items(), n);
        SlotPool::Free(block_, BlockBytes(n));
    }
    ::new (to + n) Item(std::move(component));
    // Replaced only now, since items() above still had to read the old block.
    block_ = grown;
}

}  // namespace engine

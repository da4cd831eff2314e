#include "platform/core/LifeToken.h"

#include <cassert>
#include <limits>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// A slot whose counter reaches this is retired rather than reused, so a counter never wraps
// round to a generation some old handle still holds.
constexpr std::uint32_t kRetired = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint32_t gSlotsMade = 0;
std::uint32_t gFirstFree = kNone;

#ifndef NDEBUG
bool OnOwningThread() {
    static const std::thread::id owner = std::this_thread::get_id();
    return std::this_thread::get_id() == owner;
}
#endif

}  // namespace

std::uint32_t LifeTable::Acquire() {
    assert(OnOwningThread());
    if (gFirstFree != kNone) {
        const std::uint32_t slot = gFirstFree;
        gFirstFree = chunks_[slot >> kChunkBits]->nextFree[slot & kChunkMask];
        return slot;
    }
    if (gSlotsMade == kChunks * kChunkSize) throw std::length_error("too many objects alive");
    const std::uint32_t slot = gSlotsMade++;
    Chunk*& chunk = chunks_[slot >> kChunkBits];
    if (!chunk) chunk = new Chunk;
    // The first life of a slot is generation 1: kDead is never a slot's counter.
    chunk->generation[slot & kChunkMask] = 1;
    return slot;
}

void LifeTable::Release(std::uint32_t slot) {
    assert(OnOwningThread());
    Chunk& chunk = *chunks_[slot >> kChunkBits];
    const std::uint32_t at = slot & kChunkMask;
    if (++chunk.generation[at] == kRetired) return;
    chunk.nextFree[at] = gFirstFree;
    gFirstFree = slot;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Fixed-size slots for the many small blocks a board is made of (objects, components, their
// lists, routines): one size class per multiple of 8 bytes, carved out of slabs, so a block costs
// its size rounded up to 8 bytes and no header. A freed slot is reused by the next block of its
// class; a class gives its slabs back once none of its blocks is in use. Blocks are made and
// freed on the main thread only, like everything the world holds.
//
// Under AddressSanitizer every block is a plain allocation, so a use after free is caught.
namespace SlotPool {

// The largest block served from slots; larger ones go to the global allocator.
constexpr std::size_t kLargestSlot = 1024;

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
// Bytes of the slabs the pool holds, in use or free.
std::size_t ReservedBytes();
// False under AddressSanitizer, where every block is a plain allocation.
bool Pools();

}  // namespace SlotPool

// A base that allocates the objects of every class derived from it from the slot pool. Sized
// delete must get the size the block was made with: a class without a virtual destructor
// that derives from this is final.
struct SlotAllocated {
    static void* operator new(std::size_t size) { return SlotPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        SlotPool::Free(block, size);
    }
    // Slots are aligned to 16 bytes at most; a class that asks for more gets a plain block.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t /*size*/,
                                std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
};

}  // namespace engine

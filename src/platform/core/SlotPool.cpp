#include "platform/core/SlotPool.h"

#include <algorithm>

namespace engine::SlotPool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlain = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPlain = true;
#else
constexpr bool kPlain = false;
#endif
#else
constexpr bool kPlain = false;
#endif

constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = kLargestSlot / kGrain;
// A class's first slab holds this many slots and each next one twice as many, up to about
// kSlabBytes: a class with few blocks (a menu's panel) takes little, and a board's thousands
// of one kind leave at most one partly used slab of that size.
constexpr std::size_t kFirstSlabSlots = 4;
constexpr std::size_t kSlabBytes = 4096;

struct FreeSlot {
    FreeSlot* next;
};

// A slab is its slots followed by where the class's previous slab is and how many bytes of
// slots that one has (the newest slab's end is where its unused part ends); the
// slots start at the allocator's 16-byte alignment, so a class whose size is a multiple of 16
// (every class a 16-aligned type can fall in) has 16-aligned slots.
struct SlabEnd {
    char* previous;
    std::size_t previousSlotsBytes;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* unused = nullptr;  // the part of the newest slab not handed out yet
    char* unusedEnd = nullptr;
    char* newestSlab = nullptr;
    std::size_t inUse = 0;
    std::size_t nextSlabSlots = kFirstSlabSlots;
};

constinit SizeClass gClasses[kClasses] = {};
std::size_t gReserved = 0;

std::size_t SlotSizeOf(std::size_t classIndex) {
    return (classIndex + 1) * kGrain;
}

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

SlabEnd& EndOf(char* slab, std::size_t slotsBytes) {
    return *reinterpret_cast<SlabEnd*>(slab + slotsBytes);
}

void AddSlab(SizeClass& sc, std::size_t slotSize) {
    const std::size_t slots = sc.nextSlabSlots;
    const std::size_t slotsBytes = slots * slotSize;
    char* slab = static_cast<char*>(::operator new(slotsBytes + sizeof(SlabEnd)));
    EndOf(slab, slotsBytes) = {sc.newestSlab, std::size_t(sc.unusedEnd - sc.newestSlab)};
    sc.newestSlab = slab;
    sc.unused = slab;
    sc.unusedEnd = slab + slotsBytes;
    gReserved += slotsBytes + sizeof(SlabEnd);
    sc.nextSlabSlots = std::max(kFirstSlabSlots, std::min(slots * 2, kSlabBytes / slotSize));
}

void ReleaseSlabs(SizeClass& sc) {
    char* slab = sc.newestSlab;
    std::size_t slotsBytes = std::size_t(sc.unusedEnd - slab);
    while (slab) {
        const SlabEnd end = EndOf(slab, slotsBytes);
        ::operator delete(slab);
        gReserved -= slotsBytes + sizeof(SlabEnd);
        slab = end.previous;
        slotsBytes = end.previousSlotsBytes;
    }
    sc = SizeClass{};
}

}  // namespace

void* Allocate(std::size_t size) {
    if (kPlain || size > kLargestSlot) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    SizeClass& sc = gClasses[index];
    void* slot;
    if (FreeSlot* freed = sc.free) {
        sc.free = freed->next;
        slot = freed;
    } else {
        const std::size_t slotSize = SlotSizeOf(index);
        // Counted only once it is handed out, so a slab that cannot be had leaves no count.
        if (sc.unused == sc.unusedEnd) AddSlab(sc, slotSize);
        slot = sc.unused;
        sc.unused += slotSize;
    }
    ++sc.inUse;
    return slot;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (kPlain || size > kLargestSlot) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    SizeClass& sc = gClasses[index];
    auto* slot = static_cast<FreeSlot*>(block);
    slot->next = sc.free;
    sc.free = slot;
    if (--sc.inUse == 0) ReleaseSlabs(sc);
}

std::size_t ReservedBytes() {
    return gReserved;
}

bool Pools() {
    return !kPlain;
}

}  // namespace engine::SlotPool

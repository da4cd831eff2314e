/*
 * Checks how memory slots are handed out, reused and given back, first through raw Allocate and
 * Free calls and then through the objects and components a World creates. The raw test fills
 * blocks with known bytes and looks for damage after a mix of frees and new allocations. The World
 * tests compare reserved bytes, member addresses and object addresses around creation and
 * destruction. Checks that depend on pooling, such as a slot coming back at the same address, run
 * behind SlotPool::Pools().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SlotPool.h"
#include "platform/core/World.h"

using engine::Object;
using engine::World;
namespace SlotPool = engine::SlotPool;

namespace {

// The size stays beside the address because Free needs it again, and the fill byte lets a later
// scan tell whether something else wrote into the block.
struct Block {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
};

void Fill(const Block& b) {
    std::memset(b.bytes, b.fill, b.size);
}

bool Intact(const Block& b) {
    for (size_t i = 0; i < b.size; ++i)
        if (b.bytes[i] != b.fill) return false;
    return true;
}

// Sizes on both sides of the grain and of the largest slot, which goes to the global allocator.
const size_t kSizes[] = {1, 7, 8, 9, 24, 200, 232, 1024, 1025};

TEST(SlotPoolTest, FreedSlotsAreReusedWithoutTouchingLiveBlocks) {
    std::vector<Block> live;
    unsigned char fill = 1;
    for (int round = 0; round < 40; ++round)
        for (size_t size : kSizes) {
            // The fill value wraps past 255, since 360 blocks are made here, but blocks made one
            // after the other still get different values.
            live.push_back({static_cast<unsigned char*>(SlotPool::Allocate(size)), size, fill++});
            Fill(live.back());
        }
    // Every other block goes; the next ones of each size take freed slots.
    std::vector<Block> kept;
    std::vector<const void*> freed;
    for (size_t i = 0; i < live.size(); ++i) {
        if (i % 2 == 0) {
            kept.push_back(live[i]);
            continue;
        }
        freed.push_back(live[i].bytes);
        SlotPool::Free(live[i].bytes, live[i].size);
    }
    std::vector<Block> again;
    for (int round = 0; round < 20; ++round)
        for (size_t size : kSizes) {
            again.push_back({static_cast<unsigned char*>(SlotPool::Allocate(size)), size, fill++});
            Fill(again.back());
        }
    for (const Block& b : kept) EXPECT_TRUE(Intact(b)) << "a live block of " << b.size;
    for (const Block& b : again) EXPECT_TRUE(Intact(b)) << "a new block of " << b.size;
    if (SlotPool::Pools()) {
        size_t reused = 0;
        for (const Block& b : again)
            if (b.size <= SlotPool::kLargestSlot &&
                std::find(freed.begin(), freed.end(), b.bytes) != freed.end())
                ++reused;
        // With nine sizes, the odd indexes fall on each size in 20 of the 40 rounds. The 20 new
        // rounds can thus take back every freed slot: 20 * 8 = 160, leaving out the one size above
        // the largest slot.
        EXPECT_EQ(reused, 20 * (std::size(kSizes) - 1));
    }
    for (const Block& b : kept) SlotPool::Free(b.bytes, b.size);
    for (const Block& b : again) SlotPool::Free(b.bytes, b.size);
}

// Data and a virtual destructor give this base its own place inside TwoBases, apart from the
// Component part.
struct Tagged {
    int label = 7;
    virtual ~Tagged() = default;
};

// A component with a second base carrying data: deleted through Component*, it must give back
// a slot of its own size.
struct TwoBases : engine::Component, Tagged {
    char payload[72] = {};
};
struct Small : engine::Component {};
struct Aligned16 : engine::Component {
    alignas(16) long double value = 1;
};
struct Aligned64 : engine::Component {
    alignas(64) char line[64] = {};
};

TEST(SlotPoolTest, AWorldGivesBackEverySlabItTook) {
    engine::Log::SetEcho(false);
    const size_t before = SlotPool::ReservedBytes();
    {
        // The inner scope ends the world before the last check, so its destructor has to return
        // whatever it still holds.
        World world;
        for (int i = 0; i < 300; ++i) {
            Object* o = world.CreateObject("o");
            o->AddComponent<TwoBases>();
            o->AddComponent<Small>();
            if (i % 3 == 0) o->AddComponent<Aligned16>();
        }
        world.Step();
        if (SlotPool::Pools()) {
            EXPECT_GT(SlotPool::ReservedBytes(), before);
        }
    }
    EXPECT_EQ(SlotPool::ReservedBytes(), before);
}

TEST(SlotPoolTest, ComponentsKeepTheAlignmentOfTheirMembers) {
    World world;
    for (int i = 0; i < 20; ++i) {
        Object* o = world.CreateObject("o");
        o->AddComponent<Small>();
        auto* a16 = o->AddComponent<Aligned16>();
        auto* a64 = o->AddComponent<Aligned64>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&a16->value) % 16, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a64->line) % 64, 0u);
    }
}

TEST(SlotPoolTest, ARefToADestroyedObjectStaysEmptyWhenItsSlotIsReused) {
    engine::Log::SetEcho(false);
    World world;
    Object* first = world.CreateObject("first");
    auto* component = first->AddComponent<Small>();
    engine::Ref<Object> object(first);
    engine::Ref<Small> part(component);
    world.Destroy(first);
    world.Step();
    Object* second = world.CreateObject("second");
    auto* secondComponent = second->AddComponent<Small>();
    if (SlotPool::Pools()) {
        // The pool hands out the freed slots first, so the handles point at the new ones.
        EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
        EXPECT_EQ(static_cast<void*>(secondComponent), static_cast<void*>(component));
    }
    // Here the old address may hold a live object again, so a handle that tested the address alone
    // would wrongly come back to life.
    EXPECT_FALSE(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(part);
    EXPECT_EQ(part.get(), nullptr);
}

}  // namespace

/*
 * Checks that a Ref goes empty when its object or component dies and stays empty when the same
 * life slot is handed to something new. Destroyed objects give up their slot during the world's
 * step, so the tests step after Destroy before they create again. The last case ends a whole world
 * and reuses its slots from another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using engine::Object;
using engine::Ref;
using engine::World;

namespace {

struct Part : engine::Component {};

class LifeTokenTest : public ::testing::Test {
protected:
    LifeTokenTest() { engine::Log::SetEcho(false); }
    World world;
};

TEST_F(LifeTokenTest, RefsToADestroyedObjectStayEmptyWhenItsSlotServesANewObject) {
    Object* old = world.CreateObject("old");
    const Ref<Object> toOld(old);
    const Ref<Part> toOldPart(old->AddComponent<Part>());
    // Copied now, because the object must not be read after it is destroyed.
    const auto slot = old->lifeToken().slot;
    world.Destroy(old);
    world.Step();

    Object* next = world.CreateObject("next");
    // Without real reuse of the slot the checks below would prove nothing, so the test stops here
    // if it did not happen.
    ASSERT_EQ(next->lifeToken().slot, slot) << "the freed slot is the next one handed out";
    const Ref<Object> toNext(next);
    const Ref<Part> toNextPart(next->AddComponent<Part>());
    EXPECT_FALSE(toOld);
    EXPECT_EQ(toOld, nullptr);
    EXPECT_FALSE(toOldPart);
    EXPECT_EQ(toNext.get(), next);
    EXPECT_TRUE(toNextPart);
    EXPECT_FALSE(toOld == toNext);
}

TEST_F(LifeTokenTest, OnlyTheLastOfManyLivesOfASlotReadsAlive) {
    std::vector<Ref<Object>> refs;
    for (int i = 0; i < 200; ++i) {
        Object* o = world.CreateObject("brief");
        refs.emplace_back(o);
        // The last object, i = 199, is spared; the 199 before it are destroyed.
        if (i + 1 < 200) world.Destroy(o);
        world.Step();
    }
    for (size_t i = 0; i + 1 < refs.size(); ++i) EXPECT_FALSE(refs[i]) << "life " << i;
    EXPECT_TRUE(refs.back());
}

TEST_F(LifeTokenTest, RefsIntoADestroyedWorldReadEmptyAlsoAfterItsSlotsAreReused) {
    Ref<Object> plain, survivor, child;
    Ref<Part> part;
    {
        // The optional ends the inner world at the closing brace, while the refs declared outside
        // live on.
        std::optional<World> inner;
        inner.emplace();
        plain = inner->CreateObject("plain");
        part = plain->AddComponent<Part>();
        Object* keeper = inner->CreateObject("keeper");
        // Surviving a scene load does not mean surviving the world: the keeper and its child must
        // read empty as well.
        inner->DontDestroyOnLoad(keeper);
        survivor = keeper;
        Object* c = inner->CreateObject("child");
        c->SetParent(keeper);
        child = c;
        ASSERT_TRUE(plain && part && survivor && child);
    }
    EXPECT_FALSE(plain);
    EXPECT_FALSE(part);
    EXPECT_FALSE(survivor);
    EXPECT_FALSE(child);

    std::vector<Object*> fresh;
    // Eight is more than the lives the inner world held, which gives its freed slots the chance to
    // be taken again.
    for (int i = 0; i < 8; ++i) fresh.push_back(world.CreateObject("fresh"));
    EXPECT_FALSE(plain || part || survivor || child);
    for (Object* o : fresh) EXPECT_TRUE(Ref<Object>(o));
}

}  // namespace

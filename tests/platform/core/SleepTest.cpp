/*
 * Checks when a component that sleeps over a box is left out of physics steps and what brings it
 * back. Each Sleeper writes its label to a shared log in FixedUpdate, so the log of one step shows
 * who ran and in which order. Blocks with colliders supply the changes, moved either between steps
 * or by a Sleeper during its own turn. Components run in creation order, which decides whether a
 * woken one still runs in the current step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

// Logs each physics step; sleeps over its box when asked; can move another object in its step.
struct Sleeper : engine::Component {
    std::string label;
    // Must be set before the first step, as FixedUpdate writes through it unchecked; Add does so.
    std::vector<std::string>* log = nullptr;
    engine::Aabb box{-0.5f, -0.5f, 0.5f, 0.5f};
    bool sleepNext = false;
    Object* move = nullptr;
    Vec3 moveTo;
    bool wakeAfterSleeping = false;
    void FixedUpdate() override {
        log->push_back(label);
        if (move) {
            move->SetPosition(moveTo);
            // Cleared so that the move happens in one step only; sleepNext is used up in the same
            // way.
            move = nullptr;
        }
        if (sleepNext) {
            sleepNext = false;
            SleepUntilChangeIn(box);
            if (wakeAfterSleeping) WakeUp();
        }
    }
    // Lets a test wake the component from outside its own step.
    void Poke() { WakeUp(); }
};

class SleepTest : public ::testing::Test {
protected:
    SleepTest() { engine::Log::SetEcho(false); }
    Sleeper* Add(const std::string& label, engine::Aabb box) {
        auto* s = world.CreateObject(label)->AddComponent<Sleeper>();
        s->label = label;
        s->log = &log;
        s->box = box;
        return s;
    }
    Object* Block(float x, float y) {
        Object* o = world.CreateObject("block", {x, y, 0});
        o->AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.9f});
        return o;
    }
    // Clears the log first, so the result holds the calls of this step alone.
    std::vector<std::string> Step() {
        log.clear();
        world.Step();
        return log;
    }
    World world;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SleepTest, SleeperIsLeftOutUntilSomethingChangesInItsBox) {
    Sleeper* a = Add("a", {-0.5f, -0.5f, 0.5f, 0.5f});
    Block(-5, 0);
    Object* block = Block(5, 0);
    a->sleepNext = true;
    EXPECT_EQ(Step(), Log{"a"});
    EXPECT_TRUE(a->asleep());
    EXPECT_EQ(Step(), Log{});
    // At x = 3 the block spans 2.55 to 3.45, clear of the box that ends at 0.5. At 0.3 it spans
    // -0.15 to 0.75 and overlaps.
    block->SetPosition({3, 0, 0});
    EXPECT_EQ(Step(), Log{}) << "a move elsewhere";
    block->SetPosition({0.3f, 0, 0});
    EXPECT_EQ(Step(), Log{"a"}) << "a move into the box, between steps: the next step";
    EXPECT_EQ(Step(), Log{"a"}) << "awake until it sleeps again";
    a->sleepNext = true;
    Step();
    a->Poke();
    EXPECT_EQ(Step(), Log{"a"}) << "woken by hand";
}

TEST_F(SleepTest, WokenAheadOfTheStepRunsInItAndWokenBehindInTheNext) {
    Sleeper* behind = Add("behind", {-0.5f, -0.5f, 0.5f, 0.5f});
    Sleeper* mover = Add("mover", {100, 100, 101, 101});
    Sleeper* ahead = Add("ahead", {-0.5f, -0.5f, 0.5f, 0.5f});
    Object* block = Block(4, 0);
    behind->sleepNext = ahead->sleepNext = true;
    EXPECT_EQ(Step(), (Log{"behind", "mover", "ahead"}));
    EXPECT_EQ(Step(), Log{"mover"});
    // The block lands on both boxes during the mover's turn. "ahead" has its turn still to come
    // and runs in this step; the turn of "behind" has passed, so it waits for the next.
    mover->move = block;
    mover->moveTo = {0, 0, 0};
    EXPECT_EQ(Step(), (Log{"mover", "ahead"}));
    EXPECT_EQ(Step(), (Log{"behind", "mover", "ahead"})) << "creation order again";
}

TEST_F(SleepTest, WokenInItsOwnTurnRunsOnceAStep) {
    Sleeper* a = Add("a", {-0.5f, -0.5f, 0.5f, 0.5f});
    // It falls asleep and wakes within one call. The wake must not queue a second run in that
    // step, nor may the sleep hold in the next.
    a->sleepNext = a->wakeAfterSleeping = true;
    EXPECT_EQ(Step(), Log{"a"});
    EXPECT_FALSE(a->asleep());
    EXPECT_EQ(Step(), Log{"a"});
}

TEST_F(SleepTest, DestroyedWhileAsleepIsNeverCalledAgain) {
    Sleeper* a = Add("a", {-0.5f, -0.5f, 0.5f, 0.5f});
    Sleeper* b = Add("b", {-0.5f, -0.5f, 0.5f, 0.5f});
    Object* block = Block(5, 0);
    a->sleepNext = b->sleepNext = true;
    Step();
    world.Destroy(&a->gameObject());
    EXPECT_EQ(Step(), Log{});
    // The block enters the box both sleepers watched, yet only the living one may be called.
    block->SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), Log{"b"}) << "the dead sleeper's watch went with it";
}

TEST_F(SleepTest, BoxPastTheCollidersIsWatchedOnceTheyReachIt) {
    Block(0, 0);
    // The only collider so far lies at the origin, so this box is far outside the area colliders
    // occupy when the sleep begins.
    Sleeper* far = Add("far", {49.5f, 49.5f, 50.5f, 50.5f});
    far->sleepNext = true;
    Step();
    EXPECT_EQ(Step(), Log{});
    // Creating a collider inside the box counts as a change, just as moving one there does.
    Block(50, 50);
    EXPECT_EQ(Step(), Log{"far"});
}

}  // namespace

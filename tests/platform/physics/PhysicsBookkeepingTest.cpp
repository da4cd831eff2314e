// The collision layer's lists: colliders listed in several cells, pairs kept in the lists of
// both their colliders, and watches on cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/TriggerRecorder.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace {

using physics_test::Recorder;

// Each box made here carries a Recorder writing to the shared log, so a test can compare the
// trigger calls of all its boxes in one list, in the order they were made.
class PhysicsBookkeepingTest : public ::testing::Test {
protected:
    Object* Box(const std::string& name, float x, float y, Vec2 size = {0.9f, 0.9f}) {
        Object* o = world.CreateObject(name, {x, y, 0});
        o->AddComponent<engine::BoxCollider>(size);
        o->AddComponent<Recorder>()->log = &log;
        return o;
    }
    // Keeps the order and any repeats, so a collider found twice through two of its cells would
    // show up as two names.
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& found) {
        std::vector<std::string> names;
        for (auto* c : found) names.push_back(c->gameObject().name);
        return names;
    }
    // Clears the log first, so the result holds the calls of this one step and nothing recorded
    // before it.
    std::vector<std::string> Step() {
        log.clear();
        world.Step();
        return log;
    }
    // Before the world, which may wake watchers as it goes.
    std::vector<engine::Component*> woken;
    World world;
    std::vector<std::string> log;
};

TEST_F(PhysicsBookkeepingTest, AColliderInManyCellsIsFoundOnceByEveryQuery) {
    // Five cells wide and three high, listed in fifteen cells.
    Box("wide", 2, 1, {4.6f, 2.6f});
    // Cells are one unit wide and centred on whole coordinates. The wide box spans -0.3 to 4.3 by
    // -0.3 to 2.3 and so covers columns 0 to 4 and rows 0 to 2; the small one lies in cell (2, 1)
    // alone.
    Box("small", 2, 1);
    auto& p = world.physics();
    struct Case {
        engine::Vec2 centre;
        float radius;
        std::vector<std::string> found;
    } cases[] = {
        {{2, 1}, 3, {"wide", "small"}},     // the whole of it and more
        {{4, 2}, 0.3f, {"wide"}},           // a corner cell only
        {{3.5f, 1.5f}, 0.8f, {"wide"}},     // it reaches in from the left and from below
        {{-0.5f, -0.5f}, 0.6f, {"wide"}},   // from above and from the right
        {{2, 1}, 0.2f, {"wide", "small"}},  // one cell, where both are
        {{6, 1}, 0.5f, {}},                 // beside it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(p.OverlapCircleAll(c.centre, c.radius)), c.found)
            << c.centre.x << "," << c.centre.y;
        // The single-result query must agree with the head of the full list, and return null where
        // that list is empty.
        auto* first = p.OverlapCircle(c.centre, c.radius);
        EXPECT_EQ(first ? first->gameObject().name.str() : std::string(),
                  c.found.empty() ? std::string() : c.found[0]);
    }
    EXPECT_EQ(Names(p.OverlapPoint({3.9f, 2.2f})), (std::vector<std::string>{"wide"}));
    auto hit = p.Raycast({-3, 0.5f}, {1, 0}, 10, engine::Layers::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "wide");
    // The ray starts at x = -3 and the box's left side is at -0.3, hence 2.7.
    EXPECT_NEAR(hit.distance, 2.7f, 1e-4f);
}

TEST_F(PhysicsBookkeepingTest, AMovedColliderLeavesTheCellsItLeft) {
    // A few cells wide, and some hundreds.
    for (float width : {2.6f, 300.6f}) {
        // The box of the first width stays in the world with its collider disabled, so the second
        // round can still expect a single "wide".
        Object* wide = Box("wide", 0, 0, {width, 0.9f});
        auto& p = world.physics();
        wide->SetPosition({10, 500, 0});
        for (float x = -1; x <= 1; x += 1)
            EXPECT_EQ(p.OverlapCircle({x, 0}, 0.1f), nullptr) << width << " at " << x;
        EXPECT_EQ(Names(p.OverlapCircleAll({10, 500}, 2)), (std::vector<std::string>{"wide"}));
        // A small move that shifts the cell range at one end: at width 2.6 the box goes from
        // columns 9 to 11 to columns 9 to 12. It must stay listed in the cells it keeps, without
        // being listed twice.
        wide->SetPosition({10.4f, 500, 0});
        EXPECT_EQ(Names(p.OverlapCircleAll({10, 500}, 2)), (std::vector<std::string>{"wide"}));
        wide->collider()->SetEnabled(false);
        EXPECT_TRUE(p.OverlapCircleAll({10, 500}, 2).empty()) << width;
        // Looks near the right end as well, since a removal that cleared just the cells around the
        // centre would pass the check above.
        EXPECT_TRUE(p.OverlapCircleAll({10 + width / 2, 500}, 0.2f).empty()) << width;
    }
}

TEST_F(PhysicsBookkeepingTest, ShapesThatMeetAcrossACellBorderByMoreThanTheMarginOverlap) {
    // Each reaches past the border between cells 0 and 1 by less than the margin, so each is
    // listed on its own side only, yet together they overlap by more than the margin.
    Box("left", 0, 0, {1 + 1.8e-5f, 0.9f});
    // "left" reaches to 0.5 + 0.9e-5 and this box begins at 0.5 - 0.2e-5, so they overlap by
    // 1.1e-5 although neither passes the border by that much.
    Box("right", 1 - 0.2e-5f, 0, {1, 0.9f});
    // Its right side is at -0.5 - 0.9e-5, exactly where "left" begins, so the overlap is zero and
    // no calls are expected.
    Box("touching", -1 - 0.5f * 1.8e-5f, 0, {1, 0.9f});
    EXPECT_EQ(Step(), (std::vector<std::string>{"left>enter:right", "right>enter:left",
                                                "left>stay:right", "right>stay:left"}))
        << "found although they share no cell, and the one that only touches is not";
}

TEST_F(PhysicsBookkeepingTest, AColliderKeepsItsOtherPairsWhenOneEnds) {
    Object* hub = Box("hub", 0, 0, {2.6f, 2.6f});
    Object* a = Box("a", -1, 0);
    Box("b", 1, 0);
    Object* c = Box("c", 0, 1);
    Step();
    EXPECT_EQ(world.physics().PairCount(), 3u);
    // Disabling ends the pair with the hub at once and without exit calls, while the move of c
    // below is noticed in the next pass and does give exits.
    a->collider()->SetEnabled(false);
    c->SetPosition({0, 3, 0});
    EXPECT_EQ(Step(),
              (std::vector<std::string>{"hub>stay:b", "b>stay:hub", "c>exit:hub", "hub>exit:c"}))
        << "the one that moved is told first";
    EXPECT_EQ(world.physics().PairCount(), 1u);
    // The hub now spans -0.8 to 1.8 in x, which still covers b, so the pair must neither end nor
    // begin again.
    hub->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Step(), (std::vector<std::string>{"hub>stay:b", "b>stay:hub"}))
        << "the pair left is kept as the hub moves";
}

TEST_F(PhysicsBookkeepingTest, APairThatEndsAndBeginsBetweenTwoPassesStaysOnce) {
    Object* a = Box("a", 0, 0);
    Box("b", 0.5f, 0);
    Step();
    // The pair ends here without exit calls, and the collider that returns counts as new, so the
    // next step reports an enter.
    a->collider()->SetEnabled(false);
    a->collider()->SetEnabled(true);
    EXPECT_EQ(Step(), (std::vector<std::string>{"a>enter:b", "b>enter:a", "a>stay:b", "b>stay:a"}))
        << "the pair begins again, with one stay call";
    // A pair listed twice would show here as doubled stay calls, and in the count below.
    EXPECT_EQ(Step(), (std::vector<std::string>{"a>stay:b", "b>stay:a"}));
    EXPECT_EQ(world.physics().PairCount(), 1u);
}

struct Destroyer : Recorder {
    Object* victim = nullptr;
    void OnTriggerEnter(engine::Collider& o) override {
        Recorder::OnTriggerEnter(o);
        // Ends the victim's pair from inside an enter call, while the pass still has that pair's
        // own enter ahead of it. The pointer is then cleared so that this happens once.
        if (victim) victim->collider()->SetEnabled(false);
        victim = nullptr;
    }
};

TEST_F(PhysicsBookkeepingTest, APairEndedByAnEarlierEnterCallGetsNoCalls) {
    Object* d = world.CreateObject("d", {0, 0, 0});
    d->AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.9f});
    auto* destroyer = d->AddComponent<Destroyer>();
    destroyer->log = &log;
    Object* other = Box("other", 5, 5);
    Object* victim = Box("victim", -5, -5);
    Step();
    destroyer->victim = victim;
    // Moved before the victim so that its pair is reported first. Both end up overlapping d by 0.4
    // and lie one unit from each other, so they form no pair between themselves.
    other->SetPosition({0.5f, 0, 0});
    victim->SetPosition({-0.5f, 0, 0});
    EXPECT_EQ(Step(), (std::vector<std::string>{"d>enter:other", "other>enter:d", "d>stay:other",
                                                "other>stay:d"}))
        << "the victim's pair began in the pass and ended at the enter call before its own";
}

// Ends each watch as it wakes, as the world does, and records whom it woke; waking one
// component can also end another's watch.
struct Wakes {
    engine::PhysicsWorld* physics = nullptr;
    // Holds a component and its ticket per watch; a ticket of -1 marks a watch that has ended.
    std::vector<std::pair<engine::Component*, int>> tickets;
    std::vector<engine::Component*> woken;
    engine::Component* endsOther = nullptr;
    engine::Component* other = nullptr;
    void Watch(const engine::Aabb& box, engine::Component* c) {
        tickets.emplace_back(c, physics->Watch(box, c));
    }
    void End(engine::Component* c) {
        // The ticket is replaced by -1 as it is handed over, so calling End again for the same
        // component doesn't unwatch a ticket twice.
        for (auto& [who, ticket] : tickets)
            if (who == c && ticket >= 0) physics->Unwatch(std::exchange(ticket, -1));
    }
    // Called from within the change that woke c, so both Unwatch calls here happen while the
    // physics world is still going through its watchers.
    void operator()(engine::Component* c) {
        woken.push_back(c);
        End(c);
        if (c == endsOther) End(other);
    }
};

TEST_F(PhysicsBookkeepingTest, WatchesWakeOnceAndEndWithoutDisturbingOthers) {
    Object* block = Box("block", 0, 0);
    Box("far", 8, 8);
    auto& p = world.physics();
    Wakes wakes;
    wakes.physics = &p;
    // Captured by reference, so the lists filled during a move are the same ones the test reads.
    p.wake = [&wakes](engine::Component* c) { wakes(c); };
    auto* first = world.CreateObject("first")->AddComponent<Recorder>();
    auto* second = world.CreateObject("second")->AddComponent<Recorder>();
    auto* third = world.CreateObject("third")->AddComponent<Recorder>();
    const engine::Aabb around{-1.2f, -1.2f, 1.2f, 1.2f};
    wakes.Watch(around, first);
    wakes.Watch(around, second);
    wakes.Watch(around, third);
    wakes.End(third);
    // The block now reaches from cell 0 into cell 1, and each watch covers both. One wake per
    // watcher shows that sharing several cells doesn't repeat the call.
    block->SetPosition({0.3f, 0, 0});
    EXPECT_EQ(wakes.woken, (std::vector<engine::Component*>{second, first}))
        << "the latest watch of a cell first, each once, an ended one never";
    wakes.woken.clear();
    block->SetPosition({0.6f, 0, 0});
    EXPECT_TRUE(wakes.woken.empty()) << "nothing is left of the watches that woke";

    wakes.Watch(around, first);
    wakes.Watch(around, second);
    wakes.Watch(around, third);
    wakes.endsOther = third;
    wakes.other = second;
    // From the latest watch back, the order would be third, second, first; third ends second's
    // watch in its own wake call, which leaves third and first.
    block->SetPosition({0.6f, 0.2f, 0});
    EXPECT_EQ(wakes.woken, (std::vector<engine::Component*>{third, first}))
        << "a watch ended by an earlier wake call of the same change is passed over";
}

TEST_F(PhysicsBookkeepingTest, EndedWatchesGiveTheirRoomBack) {
    std::vector<Object*> blocks;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) blocks.push_back(Box("cell", float(x), float(y)));
    auto& p = world.physics();
    std::vector<engine::Component*> woken;
    p.wake = [&woken](engine::Component* c) { woken.push_back(c); };
    // Every block watches the cells around and below it, as resting stones do, and wakes.
    auto round = [&] {
        std::vector<int> tickets;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Vec2 at = blocks[i]->position().xy();
            // An inner block's box covers three columns and two rows, six cells. All hundred
            // watches are alive together before the first one is ended.
            tickets.push_back(p.Watch({at.x - 1.2f, at.y - 1.2f, at.x + 1.2f, at.y + 0.2f},
                                      blocks[i]->collider()));
        }
        for (int t : tickets) p.Unwatch(t);
    };
    round();
    // Taken after one full round, when room for a hundred watches has already been made; the 50
    // rounds that follow must reuse it and not add to it.
    const size_t settled = p.HeapBytes();
    for (int i = 0; i < 50; ++i) round();
    EXPECT_EQ(p.HeapBytes(), settled);
    // Index 55 is the block at (5, 5), in cells that many of the ended watches had covered.
    blocks[55]->SetPosition({5.2f, 5, 0});
    EXPECT_TRUE(woken.empty());
}

TEST_F(PhysicsBookkeepingTest, TheRoomLeftForGrowingGoesWithoutChangingWhatWakes) {
    // Eleven columns: the extent grows to column 18, with room to the right.
    std::vector<Object*> blocks;
    for (int x = 0; x <= 10; ++x)
        for (int y = 0; y < 10; ++y) blocks.push_back(Box("cell", float(x), float(y)));
    auto& p = world.physics();
    const size_t laidOut = p.HeapBytes();
    Step();
    EXPECT_LT(p.HeapBytes(), laidOut) << "the first pass after laying out trims the room";
    // This callback doesn't end the watches, so they stay in force after waking; "beyond" can
    // therefore wake again at the second move.
    p.wake = [this](engine::Component* c) { woken.push_back(c); };
    auto* inside = world.CreateObject("inside")->AddComponent<Recorder>();
    auto* beyond = world.CreateObject("beyond")->AddComponent<Recorder>();
    p.Watch({3, 3, 5, 5}, inside);
    p.Watch({12.6f, 3.6f, 13.4f, 4.4f}, beyond);
    // Blocks are stored column by column with ten in each, so this is the one at (10, 4). It goes
    // to (13, 4), the single cell that "beyond" watches.
    Object* mover = blocks[10 * 10 + 4];
    mover->SetPosition({13, 4, 0});
    EXPECT_EQ(woken, (std::vector<engine::Component*>{beyond}))
        << "entering a cell of the extent that was not kept wakes its watchers only";
    auto* found = p.OverlapCircle({13, 4}, 0.1f);
    EXPECT_TRUE(found && found->gameObject().name == "cell");
    woken.clear();
    mover->SetPosition({400, 4, 0});
    EXPECT_EQ(woken, (std::vector<engine::Component*>{inside, beyond}))
        << "leaving the extent grows it, which wakes every watcher";
}

TEST_F(PhysicsBookkeepingTest, WatchingCellsChangesNothingQueriesSeeInThem) {
    Box("a", 0, 0);
    Box("b", 1, 0);
    auto& p = world.physics();
    const engine::Aabb box{-0.4f, -0.4f, 1.4f, 0.4f};
    // The stamp covers cells 0 and 1. It must be the same with five watches in place and again
    // after they are ended.
    const uint64_t stamp = p.BoxStamp(box);
    auto* watcher = world.CreateObject("w")->AddComponent<Recorder>();
    std::vector<int> tickets;
    // The same component may watch the same box several times; each call gives a ticket that is
    // ended separately.
    for (int i = 0; i < 5; ++i) tickets.push_back(p.Watch(box, watcher));
    EXPECT_EQ(p.BoxStamp(box), stamp) << "a watch is not a change";
    EXPECT_EQ(Names(p.OverlapCircleAll({0.5f, 0}, 1)), (std::vector<std::string>{"a", "b"}));
    auto hit = p.Raycast({-1, 0}, {1, 0}, 5, engine::Layers::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "a");
    for (int t : tickets) p.Unwatch(t);
    EXPECT_EQ(p.BoxStamp(box), stamp);
}

TEST_F(PhysicsBookkeepingTest, AWakeCallThatWatchesFarAwayLeavesTheRestOfTheChangeWhole) {
    // Eleven columns: the extent reaches column 18, the cells kept after the first pass 10.
    for (int x = 0; x <= 10; ++x)
        for (int y = 0; y < 10; ++y) Box("cell", float(x), float(y));
    Object* bar = Box("bar", 2.5f, 2, {1.8f, 0.9f});
    Step();
    auto& p = world.physics();
    auto* left = world.CreateObject("left")->AddComponent<Recorder>();
    auto* right = world.CreateObject("right")->AddComponent<Recorder>();
    auto* far = world.CreateObject("far")->AddComponent<Recorder>();
    p.Watch({1.6f, 1.6f, 2.4f, 2.4f}, left);
    p.Watch({2.6f, 1.6f, 3.4f, 2.4f}, right);
    p.wake = [&](engine::Component* c) {
        woken.push_back(c);
        // The bar covers cells 2 and 3, and "left" is woken for cell 2. Watching cell (15, 5) at
        // that moment asks for a cell that was not kept, in the middle of the change, yet cell 3
        // must still wake "right" and get a new stamp.
        if (c == left) p.Watch({14.6f, 4.6f, 15.4f, 5.4f}, far);
    };
    const uint64_t rightStamp = p.BoxStamp({2.6f, 1.6f, 3.4f, 2.4f});
    bar->SetPosition({2.6f, 2, 0});
    EXPECT_EQ(woken, (std::vector<engine::Component*>{left, right}))
        << "the cells the change reached after the far watch are still its own";
    EXPECT_NE(p.BoxStamp({2.6f, 1.6f, 3.4f, 2.4f}), rightStamp);
    woken.clear();
    // Shows that the watch placed during the wake call works. Column 15 lies within the extent, so
    // the box wakes the watcher of that cell and not the others.
    Box("visitor", 15, 5);
    EXPECT_EQ(woken, (std::vector<engine::Component*>{far}));
}

}  // namespace

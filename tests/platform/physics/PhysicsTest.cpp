/*
 * Checks rays, overlap queries, trigger calls and change stamps against small layouts whose
 * distances can be worked out by hand. The fixture's boxes and circles log their trigger calls to
 * one list, so a test can compare who was told what and in which order. Queries see a collider as
 * soon as it is placed or moved, whereas enter, stay and exit calls come from the pass in
 * world.Step(). Most layouts use 0.9 boxes one unit apart, which leaves a gap of 0.1 between
 * neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

class PhysicsTest : public ::testing::Test {
protected:
    // The layer is set before the collider is added, so it is in place when the collider joins the
    // physics world.
    Object* Box(const std::string& name, float x, float y, float size = 0.9f, int layer = 0) {
        Object* o = world.CreateObject(name, {x, y, 0});
        o->layer = layer;
        o->AddComponent<engine::BoxCollider>(Vec2{size, size});
        o->AddComponent<Recorder>()->log = &log;
        return o;
    }
    Object* Circle(const std::string& name, float x, float y, float r = 0.5f) {
        Object* o = world.CreateObject(name, {x, y, 0});
        o->AddComponent<engine::CircleCollider>(r);
        o->AddComponent<Recorder>()->log = &log;
        return o;
    }
    World world;
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, RayStartingInsideHitsAtZeroAndIgnoresItsCaster) {
    Object* self = Box("self", 0, 0, 1);
    Box("wall", 1, 0);
    auto& p = world.physics();
    // The wall spans 0.55 to 1.45, so a ray from 0.6 starts inside it and the distance is 0, not
    // that to its far side.
    auto hit = p.Raycast({0.6f, 0}, {1, 0}, 0.4f, engine::Layers::kAll, self);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    EXPECT_FLOAT_EQ(hit.distance, 0);
    hit = p.Raycast({0, 0}, {1, 0}, 0.4f, engine::Layers::kAll, self);
    EXPECT_FALSE(hit) << "the caster's own box is ignored and the wall starts at 0.55";
    hit = p.Raycast({0, 0}, {1, 0}, 0.6f, engine::Layers::kAll, self);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0.55f, 1e-5f);
}

TEST_F(PhysicsTest, RaysRespectTheLayerMaskAndPickTheNearest) {
    Box("far", 2, 0);
    // Created after "far" but closer: its side is at 0.55 against 1.55, so the answer depends on
    // distance and not on the order of creation.
    Box("nearOnEnemy", 1, 0, 0.9f, engine::Layers::Enemy);
    auto& p = world.physics();
    auto hit = p.Raycast({0, 0}, {1, 0}, 3, engine::Layers::kAll);
    EXPECT_EQ(hit.collider->gameObject().name, "nearOnEnemy");
    // The complement of one layer's mask lets all other layers through, so the ray passes the
    // nearer box and reaches the one behind it.
    hit = p.Raycast({0, 0}, {1, 0}, 3, ~engine::Layers::Mask(engine::Layers::Enemy));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
}

TEST_F(PhysicsTest, RayAgainstCircle) {
    Circle("ball", 0, -1);
    auto hit = world.physics().Raycast({0, -0.6f}, {0, -1}, 0.4f, engine::Layers::kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0, 1e-6f) << "starts inside the circle";
    // Runs one unit beside the centre of a circle of radius 0.5, so it misses whatever its length.
    // The next ray goes straight down from 0.5 to the circle's top at -0.5, a distance of 1.
    hit = world.physics().Raycast({1, 0}, {0, -1}, 0.8f, engine::Layers::kAll);
    EXPECT_FALSE(hit);
    hit = world.physics().Raycast({0, 0.5f}, {0, -1}, 1.5f, engine::Layers::kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);
}

// A ray along a shape's edge hits it, and still does when the shape has drifted a few millionths
// away, as a moving element's position does between cells.
TEST_F(PhysicsTest, RayGrazingAShapeHitsItDespiteDrift) {
    Box("player", 7.4999995f, 0, 1);
    Circle("ball", 8, 2);
    auto& p = world.physics();
    // The box's right side lies at about 7.9999995, so a ray at x = 8 is outside it by less than a
    // millionth and still has to hit.
    auto hit = p.Raycast({8, 0.4f}, {0, -1}, 0.4f, engine::Layers::kAll);
    ASSERT_TRUE(hit) << "starts on the box's drifted edge";
    EXPECT_EQ(hit.collider->gameObject().name, "player");
    hit = p.Raycast({8.5000005f, 1.5f}, {0, 1}, 1, engine::Layers::kAll);
    ASSERT_TRUE(hit) << "touches the circle's side";
    EXPECT_EQ(hit.collider->gameObject().name, "ball");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    // A hundredth off the circle's side is a real miss, which bounds how much the tolerance may
    // forgive.
    EXPECT_FALSE(p.Raycast({8.51f, 1.5f}, {0, 1}, 1, engine::Layers::kAll));
    // A ray that ends on the drifted edge meets it as a ray starting there does.
    hit = p.Raycast({8.4f, 0}, {-1, 0}, 0.4f, engine::Layers::kAll);
    ASSERT_TRUE(hit) << "ends on the box's edge";
    EXPECT_EQ(hit.collider->gameObject().name, "player");
    EXPECT_FALSE(p.Raycast({8.41f, 0}, {-1, 0}, 0.4f, engine::Layers::kAll));
}

TEST_F(PhysicsTest, TouchingShapesDoNotOverlapInterpenetratingOnesDo) {
    // The largest float below 1, about 6e-8 less, so unit shapes this far apart overlap by that
    // hair and must still count as touching.
    const float kHairShortOfOne = std::nextafter(1.f, 0.f);
    struct Case {
        const char* what;
        float dx;
        // Half sizes are what add up: a 1.1 box and a circle give 0.55 + 0.5 = 1.05, an overlap at
        // distance 1, while a 1.1 and a 0.9 box give exactly 1 and just touch.
        float sizeA, sizeB;  // box sizes, or negative for circle radius
        bool overlaps;
    };
    const Case cases[] = {
        {"two 0.9 boxes one cell apart", 1, 0.9f, 0.9f, false},
        {"player box and soil one cell apart", 1, 1, 0.9f, false},
        {"two circles one cell apart touch", 1, -0.5f, -0.5f, false},
        {"lava 1.1 box and circle one cell apart", 1, 1.1f, -0.5f, true},
        {"lava 1.1 box and 0.9 box touch", 1, 1.1f, 0.9f, false},
        {"lava and player box", 1, 1.1f, 1, true},
        {"circle halfway into box", 0.5f, -0.5f, 0.9f, true},
        // Positions reached by float steps can fall a hair short of a whole cell: such shapes
        // still only touch.
        {"unit boxes a float step short of one cell", kHairShortOfOne, 1, 1, false},
        {"circles a float step short of one cell", kHairShortOfOne, -0.5f, -0.5f, false},
        {"circle and 0.9 box a float step short of touching", std::nextafter(0.95f, 0.f), -0.5f,
         0.9f, false},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the shapes of earlier cases out of it.
        World w;
        auto make = [&](float x, float s) {
            Object* o = w.CreateObject("o", {x, 0, 0});
            if (s < 0)
                o->AddComponent<engine::CircleCollider>(-s);
            else
                o->AddComponent<engine::BoxCollider>(Vec2{s, s});
            return o->collider();
        };
        auto* a = make(0, c.sizeA);
        auto* b = make(c.dx, c.sizeB);
        // Asks the shape test directly, without a step, so the result doesn't depend on the pass
        // or its pairs.
        EXPECT_EQ(engine::PhysicsWorld::Overlaps(*a, *b), c.overlaps) << c.what;
    }
}

TEST_F(PhysicsTest, EnterStayExitAreReportedToBoth) {
    Object* mover = Box("m", 0, 0);
    Box("s", 2, 0);
    world.Step();
    EXPECT_TRUE(log.empty());
    // The mover now spans 1.05 to 1.95 and the other box begins at 1.55. One step reports the
    // enter to both and then the first stay to both, the mover being told first.
    mover->SetPosition({1.5f, 0, 0});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"m>enter:s", "s>enter:m", "m>stay:s", "s>stay:m"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"m>stay:s", "s>stay:m"}))
        << "stay goes on without moving";
    log.clear();
    mover->SetPosition({0, 0, 0});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"m>exit:s", "s>exit:m"}));
}

TEST_F(PhysicsTest, DisabledOrDestroyedColliderRaisesNoExit) {
    Object* a = Box("a", 0, 0);
    Object* b = Box("b", 0.5f, 0);
    Object* c = Box("c", -0.5f, 0);
    world.Step();
    log.clear();
    // Disabling acts at once, while c stays alive until the end of the step. The log is therefore
    // searched for exits and not expected to be empty.
    b->collider()->SetEnabled(false);
    world.Destroy(c);
    world.Step();
    for (auto& line : log) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
    EXPECT_EQ(world.physics().PairCount(), 0u);
    (void)a;
}

TEST_F(PhysicsTest, OverlapCircleFindsWhatCoversACellCentre) {
    // Its left side is at 0.45, so a circle of radius 0.1 around the origin stays clear of it.
    Box("lava", 1, 0, 1.1f);
    Box("soil", 0, 1);
    auto& p = world.physics();
    EXPECT_EQ(p.OverlapCircle({0, 0}, 0.1f), nullptr)
        << "the lava box beside does not reach the centre";
    ASSERT_NE(p.OverlapCircle({0, 1}, 0.1f), nullptr);
    EXPECT_EQ(p.OverlapCircle({0, 1}, 0.1f)->gameObject().name, "soil");
    // The point (0.5, 0.5) lies inside the lava box, and the nearest corner of the soil, (0.45,
    // 0.55), is about 0.07 away, so both are within 0.2.
    EXPECT_EQ(p.OverlapCircleAll({0.5f, 0.5f}, 0.2f).size(), 2u);
}

TEST_F(PhysicsTest, ManyCollidersAtRestCostNoPairs) {
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 50; ++y)
            world.CreateObject("cell", {float(x), float(y), 0})
                ->AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.9f});
    world.Step();
    EXPECT_EQ(world.physics().PairCount(), 0u);
}

TEST_F(PhysicsTest, TheOverlapPassLooksAgainOnlyAtCollidersThatMoved) {
    std::vector<Object*> cells;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) cells.push_back(Box("cell", float(x), float(y)));
    world.Step();
    // Counts the colliders the pass looked at, not the pairs it found: all 400 the first time,
    // none while nothing moves.
    EXPECT_EQ(world.physics().LastPassExamined(), cells.size()) << "new colliders are examined";
    world.Step();
    EXPECT_EQ(world.physics().LastPassExamined(), 0u) << "a board at rest costs nothing";
    // Now spans 0.05 to 0.95 and overlaps the box at (1, 0). That neighbour didn't move, so the
    // pair has to be found from this side alone.
    cells[0]->SetPosition({0.5f, 0, 0});
    world.Step();
    EXPECT_EQ(world.physics().LastPassExamined(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"cell>enter:cell", "cell>enter:cell", "cell>stay:cell",
                                             "cell>stay:cell"}))
        << "the moved box found the neighbour it now overlaps";
}

// Still records enters and exits through Recorder, so a test can see that refusing stays doesn't
// silence the other calls.
struct Deaf : Recorder {
    // Stays with nothing: the pair gets enters and exits only.
    bool ListensForStay(const engine::Collider&) const override { return false; }
};

TEST_F(PhysicsTest, PairsNoComponentListensForGetNoStayButEnterAndExit) {
    Object* mover = world.CreateObject("m", {0, 0, 0});
    mover->AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.9f});
    mover->AddComponent<Deaf>()->log = &log;
    Object* still = world.CreateObject("s", {2, 0, 0});
    still->AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.9f});
    still->AddComponent<Deaf>()->log = &log;
    Box("listener", 3, 0);
    world.Step();
    // Overlaps s but stays clear of the listener, which begins at 2.55. Both sides of this pair
    // are deaf, so no stay follows the enters.
    mover->SetPosition({1.5f, 0, 0});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"m>enter:s", "s>enter:m"}));
    log.clear();
    world.Step();
    EXPECT_TRUE(log.empty());
    // Spans 2.05 to 2.95 and so meets both other boxes. The pair with s goes on silently, while
    // the new pair gets stays on both sides, including the deaf one.
    mover->SetPosition({2.5f, 0, 0});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"m>enter:listener", "listener>enter:m",
                                             "m>stay:listener", "listener>stay:m"}))
        << "one side listening is enough for the pair, and then both get the calls";
    log.clear();
    mover->SetPosition({0, 0, 0});
    world.Step();
    // The silent pair was kept all along, as its exits show; they come ahead of those of the pair
    // that began later.
    EXPECT_EQ(log, (std::vector<std::string>{"m>exit:s", "s>exit:m", "m>exit:listener",
                                             "listener>exit:m"}));
}

TEST_F(PhysicsTest, CollidersFarOutsideTheFirstOnesAreFound) {
    Box("first", 0, 0);
    Object* far = Box("far", -40, 25);
    Box("farther", 300, -7);
    auto& p = world.physics();
    ASSERT_NE(p.OverlapCircle({-40, 25}, 0.1f), nullptr);
    EXPECT_EQ(p.OverlapCircle({-40, 25}, 0.1f)->gameObject().name, "far");
    ASSERT_NE(p.OverlapCircle({300, -7}, 0.1f), nullptr);
    // A move far beyond the area used so far: the old place must be empty, the new one must answer
    // rays, and "first" must still be found where it was.
    far->SetPosition({-1000, -1000, 0});
    EXPECT_EQ(p.OverlapCircle({-40, 25}, 0.1f), nullptr);
    // The box's top is at -999.55, so the ray meets it after 1.55 of its 5 units.
    auto hit = p.Raycast({-1000, -998}, {0, -1}, 5, engine::Layers::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    EXPECT_EQ(p.OverlapCircle({0, 0}, 0.1f)->gameObject().name, "first");
    EXPECT_EQ(p.OverlapCircle({5000, 5000}, 0.1f), nullptr) << "a query beyond every collider";
}

TEST_F(PhysicsTest, BoxStampChangesWhenSomethingEntersLeavesOrMovesInTheBox) {
    Object* inside = Box("inside", 0, 0);
    Object* beside = Box("beside", 2, 0);
    auto& p = world.physics();
    const engine::Aabb box{-0.4f, -0.4f, 0.4f, 0.4f};
    // Read again after each change below, so that each expectation tests one change and doesn't
    // pass because of an earlier one.
    uint64_t stamp = p.BoxStamp(box);
    world.Step();
    p.Raycast({0, 1}, {0, -1}, 2, engine::Layers::kAll);
    EXPECT_EQ(p.BoxStamp(box), stamp) << "steps and queries change nothing";
    beside->SetPosition({3, 0, 0});
    EXPECT_EQ(p.BoxStamp(box), stamp) << "a move elsewhere";
    inside->SetPosition({0, 0.1f, 0});
    EXPECT_NE(p.BoxStamp(box), stamp) << "a move within the cell";
    stamp = p.BoxStamp(box);
    inside->collider()->SetEnabled(false);
    EXPECT_NE(p.BoxStamp(box), stamp) << "leaving";
    stamp = p.BoxStamp(box);
    // Its left side comes to 0.15, so although its centre is in cell 1 it now reaches into the
    // watched box in cell 0.
    beside->SetPosition({0.6f, 0, 0});
    EXPECT_NE(p.BoxStamp(box), stamp) << "entering from beside";
    stamp = p.BoxStamp(box);
    world.Destroy(beside);
    // Destruction takes effect at the end of a step, so the stamp is compared after it.
    world.Step();
    EXPECT_NE(p.BoxStamp(box), stamp) << "destroyed";
}

TEST_F(PhysicsTest, OverlapCircleFirstTakesTheEarliestAcceptedCollider) {
    Box("a", 0, 0);
    Box("b", 0, 0);
    Box("c", 0, 0);
    auto& p = world.physics();
    // Names the first collider the filter lets through. The three boxes coincide, so position
    // can't decide between them and the earliest accepted one must win.
    auto first = [&](const std::string& skip) {
        engine::Collider* c = p.OverlapCircleFirst(
            {0, 0}, 0.1f, engine::Layers::kAll,
            [&](const engine::Collider& o) { return o.gameObject().name != skip; });
        return c ? c->gameObject().name : std::string("none");
    };
    EXPECT_EQ(first(""), "a");
    EXPECT_EQ(first("a"), "b");
    // A filter that refuses every collider gives null, the same answer as finding nothing.
    EXPECT_EQ(p.OverlapCircleFirst({0, 0}, 0.1f, engine::Layers::kAll,
                                   [](const engine::Collider&) { return false; }),
              nullptr);
}

}  // namespace

/*
 * Sends a mover along an L-shaped path of three points and checks its pace, the way it faces, the
 * order of a reversed walk and when it stands still. The fixture builds the path and the platform
 * but leaves them unlinked, so a test sets pathToFollow itself before it advances the physics
 * steps.
 */
#include <gtest/gtest.h>

#include "board/EnemyPathManager.h"
#include "board/PathMover.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
class PathMoverTest : public BoardFixture {
protected:
    void SetUp() override {
        Load("map\n#\n");
        engine::Object* holder = world().CreateObject("Path");
        path = holder->AddComponent<EnemyPathManager>();
        for (engine::Vec3 p : {engine::Vec3{0, 0}, {2, 0}, {2, 2}})
            path->pathPoints.emplace_back(world().CreateObject("PathPoint", p));
        mover = world().CreateObject("Platform")->AddComponent<PathMover>();
    }
    EnemyPathManager* path = nullptr;
    PathMover* mover = nullptr;
};

TEST_F(PathMoverTest, CoversItsSpeedInUnitsPerSecond) {
    mover->pathToFollow = path;
    mover->pathIndex = 1;
    // One second is 40 steps: two units at 2 per second.
    mover->speed = 2;
    Step(20);
    EXPECT_NEAR(mover->position().x, 1, 1e-4);
    Step(20);
    EXPECT_TRUE(mover->position() == engine::Vec3(2, 0, 0));
    EXPECT_EQ(mover->pathIndex, 2);
    EXPECT_FLOAT_EQ(mover->gameObject().scale().x, -1) << "it faces the way it moves";
}

TEST_F(PathMoverTest, WalksTheLoopBackwards) {
    mover->pathToFollow = path;
    mover->reversePath = true;
    mover->speed = 4;
    std::vector<int> aimed{0};
    // At speed 4 a step covers 0.1 units. The diagonal from point 0 to point 2 takes about 29
    // steps and the side to point 1 another 20, so 65 steps end before point 0 is reached and the
    // aim changes again.
    for (int i = 0; i < 65; ++i) {
        Step();
        const int index = path->WrapIndex(mover->pathIndex);
        if (aimed.back() != index) aimed.push_back(index);
    }
    EXPECT_EQ(aimed, (std::vector<int>{0, 2, 1, 0}));
}

TEST_F(PathMoverTest, DoesNothingWithoutAPathOrOnceTheGameIsOver) {
    mover->speed = 2;
    // The path is still null during these steps.
    Step(10);
    EXPECT_TRUE(mover->position() == engine::Vec3(0, 0, 0));
    mover->pathToFollow = path;
    mover->pathIndex = 1;
    gm()->GameOver();
    Step(10);
    EXPECT_TRUE(mover->position() == engine::Vec3(0, 0, 0));
}
}  // namespace

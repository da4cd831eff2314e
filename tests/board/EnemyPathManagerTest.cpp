/*
 * Lets a monster walk a closed loop of points and checks the order, the facing and when it stops.
 * The walking tests load a room, pick up the monster and hand it a path built at run time, then
 * count steps: the square's edges are two cells long, so a check can be timed to a corner or to
 * the middle of an edge.
 */
#include <gtest/gtest.h>

#include "board/Enemy.h"
#include "board/EnemyPathManager.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
// A monster glides 0.05 per step: an edge of two cells takes 40 steps.
constexpr int kStepsPerEdge = 40;

// An open room with a monster in its lower left corner.
constexpr const char* kRoom = R"(map
######
#    #
#    #
#S   #
######
)";

class EnemyPathManagerTest : public BoardFixture {
protected:
    // A square loop through the room's corners, anticlockwise from the monster's cell.
    EnemyPathManager* SquarePath() {
        engine::Object* holder = world().CreateObject("Path");
        auto* path = holder->AddComponent<EnemyPathManager>();
        for (engine::Vec3 p : {engine::Vec3{1, 1}, {3, 1}, {3, 3}, {1, 3}})
            path->pathPoints.emplace_back(world().CreateObject("PathPoint", p));
        return path;
    }
    // Must be called before the board is stepped, while the monster still stands at (1, 1); later
    // the lookup may find nothing there.
    Enemy* Monster() { return At("Spider", 1, 1)->GetComponent<Enemy>(); }

    // The points the monster aims at, in order, over the given steps.
    std::vector<int> AimedPoints(Enemy* monster, int steps) {
        std::vector<int> aimed{monster->pathIndex};
        for (int i = 0; i < steps; ++i) {
            Step();
            // Wrapped so that an index past either end counts as the point it stands for; repeats
            // are dropped to leave only the changes.
            const int index = monster->pathToFollow->WrapIndex(monster->pathIndex);
            if (aimed.empty() || aimed.back() != index) aimed.push_back(index);
        }
        return aimed;
    }
};

TEST_F(EnemyPathManagerTest, WrapIndexClosesTheLoopAtBothEnds) {
    Load(kRoom);
    EnemyPathManager* path = SquarePath();
    EXPECT_EQ(path->WrapIndex(-1), 3);
    EXPECT_EQ(path->WrapIndex(4), 0);
    EXPECT_EQ(path->WrapIndex(2), 2);
    // This is not a remainder, which would be 9 % 4 = 1.
    EXPECT_EQ(path->WrapIndex(9), 0) << "an index set past the end starts the loop again";
}

TEST_F(EnemyPathManagerTest, MonsterWalksThePointsInOrder) {
    Load(kRoom);
    Enemy* monster = Monster();
    monster->pathToFollow = SquarePath();
    // The monster starts on point 0 and so turns to 1 at once. Four edges of 40 steps bring it
    // round to 0 again, and the 5 extra steps let it aim at 1.
    EXPECT_EQ(AimedPoints(monster, 4 * kStepsPerEdge + 5), (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(EnemyPathManagerTest, MonsterWalksThePointsBackwardsWhenReversed) {
    Load(kRoom);
    Enemy* monster = Monster();
    monster->pathToFollow = SquarePath();
    monster->reversePath = true;
    EXPECT_EQ(AimedPoints(monster, 4 * kStepsPerEdge + 5), (std::vector<int>{0, 3, 2, 1, 0, 3}));
}

TEST_F(EnemyPathManagerTest, MonsterFacesTheWayOfTravel) {
    Load(kRoom);
    Enemy* monster = Monster();
    monster->pathToFollow = SquarePath();
    // The checks after 20, 60 and 100 steps fall in the middle of the first, second and third
    // edge, away from the corners where the facing changes.
    Step(kStepsPerEdge / 2);
    EXPECT_FLOAT_EQ(monster->gameObject().scale().x, -1) << "moving right";
    Step(kStepsPerEdge);
    EXPECT_FLOAT_EQ(monster->gameObject().scale().x, -1) << "moving up counts as not moving left";
    Step(kStepsPerEdge);
    EXPECT_FLOAT_EQ(monster->gameObject().scale().x, 1) << "moving left";
    EXPECT_FLOAT_EQ(monster->gameObject().scale().y, 1);
}

TEST_F(EnemyPathManagerTest, PathMonsterNeverProbesAndStopsWhenTheGameIsOver) {
    // The first edge runs through a magic wall, which blocks every wandering monster.
    Load(R"(map
######
#    #
#    #
#SM  #
######
)");
    Enemy* monster = Monster();
    monster->pathToFollow = SquarePath();
    Step(kStepsPerEdge + 1);
    EXPECT_TRUE(monster->position() == engine::Vec3(3, 1, 0));
    gm()->GameOver();
    const engine::Vec3 stopped = monster->position();
    Step(kStepsPerEdge);
    EXPECT_TRUE(monster->position() == stopped);
}

TEST_F(EnemyPathManagerTest, EmptyPathLeavesTheWalkerWhereItIs) {
    Load(kRoom);
    Enemy* monster = Monster();
    monster->pathToFollow = world().CreateObject("Path")->AddComponent<EnemyPathManager>();
    // A wandering monster would have moved in this open room by now, so standing still also shows
    // that an empty path does not set it wandering.
    Step(kStepsPerEdge);
    EXPECT_TRUE(monster->position() == engine::Vec3(1, 1, 0));
}
}  // namespace

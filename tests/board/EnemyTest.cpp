#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Enemy.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Random.h"
#include "support/BoardFixture.h"

namespace {
using Direction = Enemy::MovingDirection;

// A monster needs this many physics steps to cross one cell.
constexpr int kStepsPerCell = 20;

class EnemyTest : public BoardFixture {
protected:
    // Tries the names of three monster kinds at that cell; null means none of them is there.
    Enemy* Monster(float x, float y) {
        for (const char* name : {"Spider", "Motyl", "Skull"})
            if (engine::Object* o = At(name, x, y)) return o->GetComponent<Enemy>();
        return nullptr;
    }
    Enemy* OnlyMonster() {
        auto monsters = world().FindObjectsOfType<Enemy>();
        return monsters.size() == 1 ? monsters.front() : nullptr;
    }
};

TEST_F(EnemyTest, BoxedInStaysIdleAndKeepsItsPreviousDirection) {
    Load(R"(map
###
#S#
###
)");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // Set by hand to a direction the boxed-in monster cannot have moved in, so that overwriting it
    // while idle would show.
    monster->previousMovingDirection = int(Direction::up);
    Step(100);
    EXPECT_TRUE(monster->position() == engine::Vec3(1, 1, 0));
    EXPECT_EQ(monster->movingDirection, Direction::iddle);
    EXPECT_TRUE(monster->movementOptions.empty());
    EXPECT_EQ(monster->previousMovingDirection, int(Direction::up));
}

TEST_F(EnemyTest, CorridorRunnerTurnsBackOnlyAtTheEnds) {
    Load(R"(map
#######
#S    #
#######
)");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // Eight runs along the corridor's four cells: seven turns.
    constexpr int kRuns = 8;
    constexpr int kCellsPerRun = 4;
    float previousX = 1;
    int direction = 0;
    std::vector<float> turns;
    // Eight runs of 4 * 20 = 80 steps make 640. The eighth ends on a turning point, but that turn
    // would only show a step later, which is why seven are expected.
    for (int i = 0; i < kRuns * kCellsPerRun * kStepsPerCell; ++i) {
        Step();
        const float x = monster->position().x;
        EXPECT_FLOAT_EQ(monster->position().y, 1);
        const int now = x > previousX ? 1 : (x < previousX ? -1 : 0);
        ASSERT_NE(now, 0) << "a corridor runner never stands, step " << i;
        // A turn is noticed one step late, so the x of the step before is the point where it
        // happened.
        if (direction != 0 && now != direction) turns.push_back(previousX);
        direction = now;
        previousX = x;
    }
    ASSERT_EQ(turns.size(), size_t(kRuns - 1));
    // Arrival allows a few millionths of drift.
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], i % 2 == 0 ? 5 : 1, 1e-4);
}

TEST_F(EnemyTest, MonsterIsDrawnFacingItsWayOfTravel) {
    Load(R"(map
#######
#S    #
#######
)");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // 50 steps put the monster near x 3.5, still on its first run to the right.
    Step(2 * kStepsPerCell + kStepsPerCell / 2);
    // The animation of the heading, drawn as it is: not mirrored by the sprite or the scale.
    EXPECT_EQ(monster->anim->CurrentState(), "right");
    // A monster on a set path is turned by the sign of its scale instead.
    EXPECT_FALSE(monster->spriteRenderer->flipX);
    EXPECT_FLOAT_EQ(monster->gameObject().scale().x, 1);
}

// A monster arriving at a junction moving right, with the cell above free too.
struct JunctionCase {
    const char* name;
    const char* board;
    double rightShare;
};

class EnemyJunctionTest : public EnemyTest, public ::testing::WithParamInterface<JunctionCase> {};

TEST_P(EnemyJunctionTest, ChoosesAmongTheWaysOnWithTheExpectedShares) {
    constexpr int kRuns = 400;
    // Four standard deviations of a share drawn from 400 runs.
    constexpr double kTolerance = 0.1;
    int right = 0, up = 0;
    for (int seed = 1; seed <= kRuns; ++seed) {
        // Seeding before the load ties each run's draws to its number, including any made while
        // loading.
        engine::Random::Seed(uint64_t(seed));
        Load(GetParam().board);
        // 20 steps reach the junction at (2, 1) and 5 more carry the monster 0.25 into its choice.
        // The thresholds of 2.01 and 1.01 keep drift on arrival from counting as a move. A turn
        // back raises neither count, so the sum would fall short.
        Step(kStepsPerCell + 5);
        Enemy* monster = OnlyMonster();
        ASSERT_NE(monster, nullptr);
        const engine::Vec3 p = monster->position();
        if (p.x > 2.01f) ++right;
        if (p.y > 1.01f) ++up;
    }
    EXPECT_EQ(right + up, kRuns) << "it never turns back while it can go on";
    EXPECT_NEAR(double(right) / kRuns, GetParam().rightShare, kTolerance);
}

// Of the three draws right, left and up, two lead right. Once the stone has closed the cell
// behind, right and up are left with one draw each.
INSTANTIATE_TEST_SUITE_P(Shares, EnemyJunctionTest,
                         ::testing::Values(
                             // The way back is free: going on takes the draws of both right and
                             // left.
                             JunctionCase{"WayBackFree", R"(map
#####
## ##
#S  #
#####
)",
                                          2.0 / 3},
                             // A stone resting on the monster drops in behind it.
                             JunctionCase{"WayBackBlocked", R"(map
#####
#o ##
#S  #
#####
)",
                                          0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    char cell;
    bool blocks;
};

class EnemyBlockTest : public EnemyTest, public ::testing::WithParamInterface<BlockCase> {};

// Lava is not seen either: a monster walks into it (EnemyLavaTest).
TEST_P(EnemyBlockTest, ProbeTreatsEveryElementButThePlayerTheGateAndLavaAsBlocked) {
    Load(std::string("lives 1\nmap\n######\n#S") + GetParam().cell + "  #\n######\n");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // The cells above, below and to the left are brick, so a blocked probe keeps the monster at x
    // 1. Otherwise 21 steps take it just past x 2.
    Step(kStepsPerCell + 1);
    if (GetParam().blocks)
        EXPECT_FLOAT_EQ(monster->position().x, 1);
    else
        EXPECT_GT(monster->position().x, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, EnemyBlockTest,
    ::testing::Values(BlockCase{"Brick", '#', true}, BlockCase{"Wall", '=', true},
                      BlockCase{"Soil", '.', true}, BlockCase{"Stone", 'o', true},
                      BlockCase{"Diamond", '*', true}, BlockCase{"StaticDiamond", '$', true},
                      BlockCase{"MagicWall", 'M', true}, BlockCase{"Mirror", 'T', true},
                      BlockCase{"Fence", 'F', true}, BlockCase{"Empty", ' ', false},
                      BlockCase{"Gate", 'G', false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, FreezesBetweenCellsWhenTheGameIsOver) {
    Load(R"(map
#######
#S    #
#######
)");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // 30 steps are one and a half cells, so the game ends with the monster near x 2.5, and it must
    // not glide on to the next centre.
    Step(kStepsPerCell + kStepsPerCell / 2);
    const engine::Vec3 frozen = monster->position();
    ASSERT_GT(frozen.x, 2);
    ASSERT_LT(frozen.x, 3);
    gm()->GameOver();
    Step(3 * kStepsPerCell);
    EXPECT_TRUE(monster->position() == frozen);
}

TEST_F(EnemyTest, StandsWithSpeedZeroOnceThePlayerEntersTheGate) {
    Load(R"(goal 0
map
#########
#P G    #
#      S#
#########
)");
    Enemy* monster = Monster(7, 1);
    ASSERT_NE(monster, nullptr);
    Step(kStepsPerCell / 2);
    // The player arrives on the open gate.
    Player* p = player();
    // The target is set along with the position so that the two agree and the player has nowhere
    // left to walk.
    p->gameObject().SetPosition({3, 2, 0});
    p->SetTargetPosition({3, 2, 0});
    Step();
    ASSERT_TRUE(gm()->enteredGate);
    const engine::Vec3 standing = monster->position();
    Step(2 * kStepsPerCell);
    EXPECT_FLOAT_EQ(monster->speed, 0);
    EXPECT_TRUE(monster->position() == standing);
}

TEST_F(EnemyTest, ButterflyRemovedByAPlayerWithAnExtraLifeLeavesTheTallyAlone) {
    Load(R"(lives 1
map
######
#P  B#
######
)");
    ASSERT_NE(Monster(4, 1), nullptr);
    // 80 steps are enough for the butterfly to reach the player at x 1. The contact costs the
    // extra life and removes the butterfly without a blast or diamonds.
    Step(4 * kStepsPerCell);
    EXPECT_EQ(Count("Motyl"), 0);
    EXPECT_EQ(gm()->ExtraLives(), 0);
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_EQ(gm()->diamondsCollected, 0);
    EXPECT_EQ(Count("Explosion"), 0);
    EXPECT_EQ(Count("Diamond"), 0);
}

TEST_F(EnemyTest, EditorModeHoldsMonstersStill) {
    Load(R"(mode editor
map
#####
#S  #
#####
)");
    Enemy* monster = Monster(1, 1);
    ASSERT_NE(monster, nullptr);
    // Long enough for two cells, and the corridor has two free ones, so only the editor mode can
    // be holding the monster.
    Step(2 * kStepsPerCell);
    EXPECT_TRUE(monster->position() == engine::Vec3(1, 1, 0));
}

// Two monsters with one free cell between them: the first to decide takes it, the other waits
// and goes once the cell is free again. Neither ever shares a cell nor stands for long.
TEST_F(EnemyTest, TwoMonstersNeverStepIntoOneCellTogether) {
    Load("map\n#####\n#S S#\n#####\n");
    Enemy* a = Monster(1, 1);
    Enemy* b = Monster(3, 1);
    ASSERT_TRUE(a && b);
    int lastMoveA = 0, lastMoveB = 0;
    constexpr int kSteps = 20 * kStepsPerCell;
    for (int i = 1; i <= kSteps; ++i) {
        const engine::Vec3 wasA = a->position(), wasB = b->position();
        Step();
        ASSERT_GT(engine::Vec3::Distance(a->position(), b->position()), 0.5f) << "step " << i;
        if (a->position() != wasA) lastMoveA = i;
        if (b->position() != wasB) lastMoveB = i;
    }
    // Both must have moved within the last 40 of the 400 steps, so neither was left standing for
    // good.
    EXPECT_GT(lastMoveA, kSteps - 2 * kStepsPerCell);
    EXPECT_GT(lastMoveB, kSteps - 2 * kStepsPerCell);
}

// A monster waiting for a cell another one has claimed goes as soon as the claim is gone, however
// the claimant went: here it is removed while its box is still only in its own cell, two cells
// from the waiting monster.
TEST_F(EnemyTest, AWaitingMonsterGoesOnceTheClaimOnItsWayIsGone) {
    Load("map\n#####\n#S S#\n#####\n");
    Enemy* claimant = Monster(1, 1);
    Enemy* waiting = Monster(3, 1);
    ASSERT_TRUE(claimant && waiting);
    Step(1);
    ASSERT_TRUE(claimant->targetPosition == engine::Vec3(2, 1, 0)) << "the first to decide";
    ASSERT_EQ(waiting->movingDirection, Direction::iddle);
    claimant->speed = 0;
    world().Destroy(claimant->object());
    Step(1);
    EXPECT_EQ(waiting->movingDirection, Direction::iddle) << "the claim held while it was there";
    Step(1);
    EXPECT_EQ(waiting->movingDirection, Direction::left);
    EXPECT_TRUE(waiting->targetPosition == engine::Vec3(2, 1, 0));
}

// Two monsters placed in one cell look through each other's box and part.
TEST_F(EnemyTest, TwinsInOneCellPart) {
    Load("map\n#######\n#S    #\n#######\n");
    engine::Object* twin =
        world().Instantiate(engine::Resources::Load("Prefabs/Spider"), {1, 1, 0});
    Enemy* a = Monster(1, 1);
    ASSERT_TRUE(a && twin);
    Enemy* b = twin->GetComponent<Enemy>();
    // The farthest x is kept because each may have turned back by the last step; passing 3 shows
    // that both left the shared cell.
    float farthestA = 1, farthestB = 1;
    for (int i = 0; i < 8 * kStepsPerCell; ++i) {
        Step();
        farthestA = std::max(farthestA, a->position().x);
        farthestB = std::max(farthestB, b->position().x);
    }
    EXPECT_GT(farthestA, 3);
    EXPECT_GT(farthestB, 3);
    EXPECT_GT(engine::Vec3::Distance(a->position(), b->position()), 0.5f);
}
}  // namespace

/*
 * Checks when a monster explodes, what the blast destroys or leaves behind and how long its parts
 * last. Two kinds of set-up are used: editor boards, where monsters hold still and prefabs are
 * spawned over them at exact positions, and running boards, where a monster moves under a falling
 * stone or into lava. A blast is recognised by nine explosion objects filling a 3 x 3 block. The
 * exploded monster itself stays for a while, hidden and without collider, so its object still
 * existing does not mean that it survived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/Enemy.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Prefab.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "support/BoardFixture.h"

namespace {
// Physics steps of 0.025 s.
constexpr int kStepsPerTenth = 4;
// Crossing a cell takes 20 * 0.025 = 0.5 s; the tests use it to limit how long they wait for a
// blast.
constexpr int kStepsPerCell = 20;

class EnemyBlastTest : public BoardFixture {
protected:
    engine::Object* Spawn(const std::string& path, engine::Vec3 where) {
        return world().Instantiate(engine::Resources::Load(path), where);
    }
    // True when the nine explosions of a blast stand around the cell (x, y) and nowhere else.
    bool BlastCentredOn(int x, int y) {
        // With the total fixed at nine, finding one in each of the nine cells also proves that
        // none stands elsewhere.
        if (Count("Explosion") != 9) return false;
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 1; j <= y + 1; ++j)
                if (!At("Explosion", float(i), float(j))) return false;
        return true;
    }
};

// A monster held still by the editor, with another element placed over it.
struct OverlapCase {
    const char* name;
    engine::Vec3 monster;
    const char* other;
    engine::Vec3 offset;
    enum Outcome { Explodes, Vanishes, Nothing } outcome;
    int blastX;  // centre cell of the blast, when it explodes
};

class EnemyOverlapTest : public EnemyBlastTest,
                         public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(EnemyOverlapTest, AppliesTheOverlapRules) {
    const OverlapCase& c = GetParam();
    Load(R"(mode editor
map
#########
#       #
#       #
#       #
#########
)");
    // A Ref tests false once its object is destroyed, which the Vanishes case relies on; a plain
    // pointer would be left dangling.
    const engine::Ref<engine::Object> monster = Spawn("Prefabs/Motyl", c.monster);
    Step();
    Spawn(c.other, c.monster + c.offset);
    Step();
    switch (c.outcome) {
        case OverlapCase::Explodes:
            EXPECT_TRUE(BlastCentredOn(c.blastX, 2));
            EXPECT_FALSE(monster->GetComponent<engine::SpriteRenderer>()->enabled());
            EXPECT_FALSE(monster->collider()->enabled());
            break;
        case OverlapCase::Vanishes:
            EXPECT_FALSE(monster);
            EXPECT_EQ(Count("Explosion"), 0);
            break;
        case OverlapCase::Nothing:
            ASSERT_TRUE(monster);
            EXPECT_TRUE(monster->collider()->enabled());
            EXPECT_EQ(Count("Explosion"), 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EnemyOverlapTest,
    ::testing::Values(
        // Crushed: the monster snaps to the nearest cell, halves to the even one.
        OverlapCase{"StoneSnapsHalfDown",
                    {2.5f, 2, 0},
                    "Prefabs/Stone",
                    {0, 0.6f, 0},
                    OverlapCase::Explodes,
                    2},
        OverlapCase{"StoneSnapsHalfUp",
                    {3.5f, 2, 0},
                    "Prefabs/Stone",
                    {0, 0.6f, 0},
                    OverlapCase::Explodes,
                    4},
        OverlapCase{"DiamondCrushes",
                    {3.3f, 2, 0},
                    "Prefabs/Diamond",
                    {0.4f, 0.4f, 0},
                    OverlapCase::Explodes,
                    3},
        OverlapCase{"DiamondAtExactlyTheLimitDoesNot",
                    {3, 2, 0},
                    "Prefabs/Diamond",
                    {0.5f, 0.5f, 0},
                    OverlapCase::Nothing,
                    0},
        OverlapCase{"StoneTooFarDoesNot",
                    {3, 2, 0},
                    "Prefabs/Stone",
                    {0, 0.75f, 0},
                    OverlapCase::Nothing,
                    0},
        // Stuck inside: gone without a blast.
        OverlapCase{"InsideSoil", {3, 2, 0}, "Prefabs/Grass", {0, 0, 0}, OverlapCase::Vanishes, 0},
        OverlapCase{
            "InsideBrick", {3, 2, 0}, "Prefabs/Brick", {0.3f, 0, 0}, OverlapCase::Vanishes, 0},
        OverlapCase{
            "InsideWall", {3, 2, 0}, "Prefabs/Wall", {0, -0.3f, 0}, OverlapCase::Vanishes, 0},
        OverlapCase{"SoilBesideItOverlapsOnly",
                    {3, 2, 0},
                    "Prefabs/Grass",
                    {0.75f, 0, 0},
                    OverlapCase::Nothing,
                    0},
        // Touching lava: a blast where the monster is, truncated, not snapped.
        OverlapCase{
            "LavaTruncates", {3.7f, 2, 0}, "Prefabs/Lava", {0.3f, 0, 0}, OverlapCase::Explodes, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyBlastTest, ExplodedMonsterStaysHiddenForHalfASecond) {
    Load(R"(mode editor
map
#####
#   #
#   #
#   #
#####
)");
    const engine::Ref<engine::Object> monster = Spawn("Prefabs/Spider", {2, 2, 0});
    Step();
    Spawn("Prefabs/Stone", {2, 2.5f, 0});
    Step();
    ASSERT_EQ(Count("Explosion"), 9);
    // Half a second is 20 steps. The monster must still exist after 18 and be gone after 20, which
    // pins its removal to within two steps.
    Step(5 * kStepsPerTenth - 2);
    EXPECT_TRUE(monster);
    Step(2);
    EXPECT_FALSE(monster);
}

TEST_F(EnemyBlastTest, ExplosionsStopDestroyingAfterATenthAndGoAfterFourTenths) {
    Load(R"(mode editor
map
#####
#   #
#   #
#   #
#####
)");
    Spawn("Prefabs/Spider", {2, 2, 0});
    Step();
    Spawn("Prefabs/Stone", {2, 2.5f, 0});
    Step();
    // A plain pointer is enough here because the explosion is used only while it still stands; the
    // last check, after 16 steps or 0.4 s, goes by the count.
    engine::Object* explosion = At("Explosion", 2, 2);
    ASSERT_NE(explosion, nullptr);
    EXPECT_TRUE(explosion->collider()->enabled());
    Step(kStepsPerTenth);
    EXPECT_FALSE(explosion->collider()->enabled());
    EXPECT_EQ(Count("Explosion"), 9);
    Step(3 * kStepsPerTenth);
    EXPECT_EQ(Count("Explosion"), 0);
}

// A monster running along a tunnel under a shaft down which a stone is falling.
constexpr const char* kTunnel = R"(map
#########
#...o...#
#... ...#
#... ...#
#... ...#
#... ...#
#X      #
#########
)";

std::string Tunnel(char monster) {
    std::string board = kTunnel;
    board[board.find('X')] = monster;
    return board;
}

struct TunnelCase {
    const char* name;
    char monster;
    int diamonds;
};

class EnemyTunnelTest : public EnemyBlastTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(EnemyTunnelTest, FallingStoneCrushesTheMonsterAndClearsTheBlock) {
    Load(Tunnel(GetParam().monster));
    // The monster starts at x 1 and the shaft is at x 4, three cells or 60 steps away, so a limit
    // of 80 steps is enough.
    ASSERT_TRUE(StepUntil([&] { return Count("Explosion") > 0; }, 4 * kStepsPerCell));
    EXPECT_TRUE(BlastCentredOn(4, 1));
    // Afterwards 0.2 s have passed, beyond the 0.1 s in which explosions still destroy things, and
    // the diamonds are in place.
    Step(2 * kStepsPerTenth);
    EXPECT_EQ(Count("Stone"), 0) << "the crushing stone goes with the blast";
    // The blast covers nine cells, but three of them are floor bricks that stand, which leaves 3 *
    // 2 = 6 for the butterfly's diamonds.
    EXPECT_EQ(Count("Diamond"), GetParam().diamonds);
    for (int x = 3; x <= 5; ++x) {
        EXPECT_NE(At("Brick", float(x), 0), nullptr) << "bricks stand, x " << x;
        EXPECT_EQ(At("Grass", float(x), 2), nullptr) << "soil is cleared, x " << x;
        for (int y = 1; y <= 2; ++y)
            EXPECT_EQ(At("Diamond", float(x), float(y)) != nullptr, GetParam().diamonds > 0)
                << x << "," << y;
    }
    EXPECT_NE(At("Grass", 2, 2), nullptr) << "the blast reaches one cell round the centre";
    // Another second goes past the half second after which the exploded monster is removed, and
    // shows that the diamonds outlast the explosions.
    Step(10 * kStepsPerTenth);
    EXPECT_EQ(Count("Diamond"), GetParam().diamonds);
    EXPECT_EQ(world().CountObjectsOfType<Enemy>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monsters, EnemyTunnelTest,
                         ::testing::Values(TunnelCase{"Butterfly", 'B', 6},
                                           TunnelCase{"Spider", 'S', 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyBlastTest, CrushingOneOfTwoMonstersSideBySideDestroysTheOtherWithoutASecondBlast) {
    // The spider runs first and is crushed; the butterfly right behind it is caught in the blast.
    Load(R"(map
##########
#....o...#
#.... ...#
#.... ...#
#.... ...#
#.... ...#
#BS      #
##########
)");
    ASSERT_TRUE(StepUntil([&] { return Count("Explosion") > 0; }, 4 * kStepsPerCell));
    // The spider is one cell ahead, so when it is hit near x 5 the butterfly is near x 4, inside
    // the block.
    EXPECT_TRUE(BlastCentredOn(5, 1));
    int mostExplosions = 0;
    for (int i = 0; i < 10 * kStepsPerTenth; ++i) {
        Step();
        // Taken after every step because explosions vanish again: a second blast would lift the
        // count above nine for a short time only.
        mostExplosions = std::max(mostExplosions, Count("Explosion"));
    }
    EXPECT_EQ(Count("Motyl"), 0);
    EXPECT_EQ(mostExplosions, 9) << "only one blast";
    EXPECT_EQ(Count("Diamond"), 0) << "the butterfly left no diamonds";
    EXPECT_EQ(world().CountObjectsOfType<Enemy>(), 0);
}

struct LavaCase {
    const char* name;
    const char* board;
    int blastX;
};

class EnemyLavaTest : public EnemyBlastTest, public ::testing::WithParamInterface<LavaCase> {};

// Lava does not block a monster's probe: the monster walks into it and explodes as soon as the
// two touch, a little way into the move.
TEST_P(EnemyLavaTest, MonsterMovingIntoLavaExplodesAtItsTruncatedPosition) {
    const LavaCase& c = GetParam();
    Load(c.board);
    // The blast falls within the first move. The monster's y is a whole 1, so truncation shows in
    // x alone: moving left from 4, anything between 3 and 4 gives 3.
    ASSERT_TRUE(StepUntil([&] { return Count("Explosion") > 0; }, kStepsPerCell));
    EXPECT_TRUE(BlastCentredOn(c.blastX, 1));
}

INSTANTIATE_TEST_SUITE_P(Ways, EnemyLavaTest,
                         ::testing::Values(
                             // Moving right, the truncated position is the cell it came from.
                             LavaCase{"MovingRight", "map\n######\n#SL  #\n######\n", 1},
                             // Moving left, it is the lava's own cell.
                             LavaCase{"MovingLeft", "map\n######\n#  LS#\n######\n", 3}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

#include <gtest/gtest.h>

#include "board/Explosion.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec3;

// Physics steps in a tenth of a second.
constexpr int kTenth = 4;

class ExplosionTest : public BoardFixture {
protected:
    // Arms the time-challenge bomb, as its button does, and returns the button.
    engine::Ref<engine::Object> Arm() {
        engine::Object* button = world().CreateObject("BombButton");
        gm()->bombButtonInst = button;
        gm()->isBombReady = true;
        return button;
    }
    bool ExplosionsAround(int x, int y) const {
        if (Count("Explosion") != 9) return false;
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 1; j <= y + 1; ++j)
                if (!At("Explosion", float(i), float(j))) return false;
        return true;
    }
};

// A stone at (3, 2) in the middle of soil, a wall, a brick, a diamond, a fence and the gate.
constexpr const char* kBombBoard = R"(mode time
map
#######
# .*F #
# =o#=#
#PG.. #
#######
)";

TEST_F(ExplosionTest, TappingAStoneWithoutTheBombArmedDoesNothing) {
    Load(kBombBoard);
    Step(1);
    Tap(3, 2);
    Step(5 * kTenth);
    EXPECT_EQ(Count("Explosion"), 0);
    EXPECT_NE(At("Stone", 3, 2), nullptr);
}

TEST_F(ExplosionTest, ArmedBombClearsTheBlockAroundTheTappedStoneATenthLater) {
    Load(kBombBoard);
    Step(1);
    engine::Ref<engine::Object> button = Arm();
    Tap(3, 2);
    EXPECT_FALSE(gm()->isBombReady);
    EXPECT_FALSE(button) << "the bomb button goes";
    Step(kTenth - 1);
    EXPECT_EQ(Count("Explosion"), 0);
    Step(1);
    ASSERT_TRUE(ExplosionsAround(3, 2));
    Step(1);
    for (const char* gone : {"Stone", "Diamond", "Grass", "Fence"})
        EXPECT_EQ(Count(gone), 0) << gone;
    EXPECT_EQ(At("Wall", 2, 2), nullptr);
    EXPECT_NE(At("Wall", 5, 2), nullptr) << "outside the block";
    EXPECT_NE(At("Brick", 4, 2), nullptr) << "bricks are spared";
    EXPECT_NE(At("Gate", 2, 1), nullptr) << "the gate has no collider to reach";
    EXPECT_NE(player(), nullptr) << "outside the block";

    // A bomb's explosions destroy for their whole life.
    Step(2 * kTenth);
    world().Instantiate(engine::Resources::Load("Prefabs/Grass"), {3, 2, 0});
    Step(1);
    EXPECT_EQ(Count("Grass"), 0);
    Step(kTenth + 1);
    EXPECT_EQ(Count("Explosion"), 9);
    Step(1);
    EXPECT_EQ(Count("Explosion"), 0) << "gone 0.4 s after they came";

    Tap(5, 2);
    Step(2 * kTenth);
    EXPECT_EQ(Count("Explosion"), 0) << "one blast per arming";
    EXPECT_NE(At("Wall", 5, 2), nullptr);
}

struct DudTapCase {
    const char* name;
    const char* board;
    Vec3 tap;
};

class ExplosionDudTapTest : public ExplosionTest,
                            public ::testing::WithParamInterface<DudTapCase> {};

TEST_P(ExplosionDudTapTest, KeepsTheBombArmed) {
    const DudTapCase& c = GetParam();
    Load(c.board);
    Step(1);
    Arm();
    Tap(c.tap.x, c.tap.y);
    Step(2 * kTenth);
    EXPECT_TRUE(gm()->isBombReady);
    EXPECT_EQ(Count("Explosion"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionDudTapTest,
    ::testing::Values(DudTapCase{"Brick", kBombBoard, {4, 2, 0}},
                      DudTapCase{"Soil", kBombBoard, {3, 1, 0}},
                      DudTapCase{"Diamond", kBombBoard, {3, 3, 0}},
                      DudTapCase{"EmptyCell", kBombBoard, {5, 1, 0}},
                      DudTapCase{"StoneInAClassicLevel", "map\n#####\n#P o#\n#####\n", {3, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplosionTest, BlastOfAFallingStoneIsCentredOnItsTruncatedPosition) {
    Load("mode time\nmap\n#######\n#  o  #\n#     #\n#     #\n#     #\n#P    #\n#######\n");
    Step(4);
    Arm();
    // Tapped at y = 4.55 during its fall: the block is centred on row 4, not the nearer row 5.
    Tap(3, 4.6f);
    Step(kTenth);
    EXPECT_TRUE(ExplosionsAround(3, 4));
}

// A spider runs along the tunnel into the cell under a shaft just as a stone falls down it; the
// player waits in a pocket beside the shaft, inside the blast. The blast is a lethal hit like a
// monster's: a classic level with a life left takes the life, anything else is a death.
struct BlastOnPlayerCase {
    const char* name;
    const char* settings;
    int livesAfter;
    bool dies;
};

class ExplosionNextToPlayerTest : public ExplosionTest,
                                  public ::testing::WithParamInterface<BlastOnPlayerCase> {};

TEST_P(ExplosionNextToPlayerTest, IsALethalHit) {
    const BlastOnPlayerCase& c = GetParam();
    Load(std::string(c.settings) + R"(
map
########
#####o##
##### ##
##### ##
##### ##
##### P#
##S   ##
########
)");
    ASSERT_TRUE(StepUntil([&] { return Count("Explosion") > 0; }, 100));
    EXPECT_TRUE(ExplosionsAround(5, 1));
    Step(1);
    EXPECT_EQ(Count("Stone"), 0) << "the crushing stone goes too";
    EXPECT_EQ(gm()->ExtraLives(), c.livesAfter);
    EXPECT_EQ(gm()->isGameOver, c.dies);
    EXPECT_EQ(gm()->deathCause, c.dies ? DeathCause::BlownUp : DeathCause::None);
    EXPECT_EQ(player() == nullptr, c.dies) << "the blast removes the player it kills";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ExplosionNextToPlayerTest,
    ::testing::Values(BlastOnPlayerCase{"ClassicWithoutALife", "lives 0", 0, true},
                      BlastOnPlayerCase{"ClassicWithALife", "lives 1", 0, false},
                      BlastOnPlayerCase{"TimeChallenge", "mode time\nlives 1", 1, true},
                      BlastOnPlayerCase{"PlayersLevel", "mode player\nlives 1", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A player halfway between two cells touches two cells of a blast at once: one blast, one life.
TEST_F(ExplosionTest, ABlastTakesOneLifeHoweverManyOfItsCellsTouchThePlayer) {
    Load("lives 3\nmap\n#####\n#P  #\n#####\n");
    Press("right");
    Step(5);
    ASSERT_FLOAT_EQ(player()->position().x, 1.5f);
    const engine::Prefab* explosion = engine::Resources::Load("Prefabs/Explosion");
    Explosion::Spawn(explosion, {1, 1}, 7);
    Explosion::Spawn(explosion, {2, 1}, 7);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 2);
    Step(20);
    Explosion::Spawn(explosion, {3, 1}, 8);
    Step(1);
    EXPECT_EQ(gm()->ExtraLives(), 1) << "another blast takes another life";
    EXPECT_FALSE(gm()->isGameOver);
    EXPECT_NE(player(), nullptr);
}

}  // namespace

/*
 * Walks the player into magic mirrors and checks where they come out. Entering one moves the
 * player to another mirror on the board, picked at random, and marks that one as used so that it
 * does not send them straight back; stepping out clears the mark. Since the pick is random, most
 * tests accept either destination and carry on from the position they find.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/MagicMirror.h"
#include "board/Player.h"
#include "platform/core/Random.h"
#include "support/BoardFixture.h"

namespace {
// The player crosses a cell in 10 physics steps.
constexpr int kStepsPerCell = 10;

// Mirror A right of the player; B and C in the room below.
constexpr const char* kThreeMirrors = R"(map
#######
#PT   #
#     #
# T T #
#######
)";

// The map's bottom row is y = 0, so the mirror in the second line from the top lies at y = 3.
const engine::Vec3 kA{2, 3, 0}, kB{2, 1, 0}, kC{4, 1, 0};

class MagicMirrorTest : public BoardFixture {
protected:
    // Walks the player one cell to the right and lets go of the button.
    void WalkRight() {
        // One step with the button down starts the move, which then finishes by itself. Letting go
        // matters: a held direction would carry the player on out of the destination.
        Press("right");
        Step();
        Release("right");
        Step(kStepsPerCell);
    }
    // Null where no mirror stands. Callers use the result unchecked, so they must first assert
    // that the position is a mirror's cell.
    MagicMirror* MirrorAt(engine::Vec3 p) {
        engine::Object* o = At("MagicMirror", p.x, p.y);
        return o ? o->GetComponent<MagicMirror>() : nullptr;
    }
};

TEST_F(MagicMirrorTest, SendsThePlayerToEitherOtherMirror) {
    std::set<std::pair<float, float>> destinations;
    // One seed shows only one pick; over twenty of them both B and C have to turn up, and A, the
    // mirror entered, never may.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(uint64_t(seed));
        Load(kThreeMirrors);
        WalkRight();
        const engine::Vec3 p = player()->position();
        ASSERT_TRUE(p == kB || p == kC) << "seed " << seed << ": " << p.x << "," << p.y;
        EXPECT_TRUE(player()->targetPosition == p);
        destinations.insert({p.x, p.y});
    }
    EXPECT_EQ(destinations.size(), 2u);
}

TEST_F(MagicMirrorTest, StandingInTheDestinationDoesNotSendThePlayerBack) {
    Load(kThreeMirrors);
    WalkRight();
    const engine::Vec3 arrived = player()->position();
    ASSERT_TRUE(arrived == kB || arrived == kC);
    // The mark sits on the mirror arrived in, not on the one entered, which stays ready for use.
    EXPECT_TRUE(MirrorAt(arrived)->used);
    Step(5 * kStepsPerCell);
    EXPECT_TRUE(player()->position() == arrived);
    EXPECT_FALSE(MirrorAt(kA)->used);
}

TEST_F(MagicMirrorTest, LeavingAndSteppingBackInTeleportsAgain) {
    Load(kThreeMirrors);
    WalkRight();
    const engine::Vec3 arrived = player()->position();
    ASSERT_TRUE(arrived == kB || arrived == kC);
    // Up out of the mirror, then back down into it.
    Press("up");
    Step();
    Release("up");
    Step(kStepsPerCell);
    ASSERT_TRUE(player()->position() == arrived + engine::Vec3::Up());
    EXPECT_FALSE(MirrorAt(arrived)->used);
    Press("down");
    Step();
    Release("down");
    Step(kStepsPerCell);
    const engine::Vec3 p = player()->position();
    // A itself is a valid result here, because the mirror now entered is B or C.
    EXPECT_TRUE(p != arrived && (p == kA || p == kB || p == kC)) << p.x << "," << p.y;
}

TEST_F(MagicMirrorTest, HeldDirectionCarriesThePlayerOnFromTheDestination) {
    Load(kThreeMirrors);
    Press("right");
    ASSERT_TRUE(StepUntil([&] { return player()->position() == kB || player()->position() == kC; },
                          kStepsPerCell));
    const engine::Vec3 arrived = player()->position();
    Step(kStepsPerCell);
    // The cells right of B and C, (3, 1) and (5, 1), are both free, so the check holds for either
    // pick.
    EXPECT_TRUE(player()->position() == arrived + engine::Vec3::Right());
}

TEST_F(MagicMirrorTest, LoneMirrorLeavesThePlayerWalking) {
    Load(R"(map
######
#PT  #
######
)");
    Press("right");
    // Two cells of walking, from x = 1 over the mirror at x = 2 to x = 3, with no delay or jump.
    Step(2 * kStepsPerCell);
    EXPECT_TRUE(player()->position() == engine::Vec3(3, 1, 0));
    EXPECT_NE(At("MagicMirror", 2, 1), nullptr);
}

struct DestroyCase {
    const char* name;
    const char* board;
    // The cell where the player ends up, whose mirror must be gone: the other mirror's if there is
    // one, else that of the mirror entered.
    engine::Vec3 gone;
};

class MagicMirrorDestroyTest : public MagicMirrorTest,
                               public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(MagicMirrorDestroyTest, MirrorDestroyedAfterExitGoesOnceThePlayerArrives) {
    Load(GetParam().board);
    // Set on all mirrors after loading and before the first step, so it holds for whichever one
    // the player ends in.
    for (MagicMirror* m : world().FindObjectsOfType<MagicMirror>()) m->isDestroyedAfterExit = true;
    WalkRight();
    const engine::Vec3 p = player()->position();
    EXPECT_TRUE(p == GetParam().gone) << p.x << "," << p.y;
    EXPECT_EQ(At("MagicMirror", p.x, p.y), nullptr) << "the mirror under the player is gone";
}

INSTANTIATE_TEST_SUITE_P(Boards, MagicMirrorDestroyTest,
                         ::testing::Values(DestroyCase{"Destination",
                                                       R"(map
######
#PT  #
#  T #
######
)",
                                                       {3, 1, 0}},
                                           DestroyCase{"LoneMirror",
                                                       R"(map
######
#PT  #
######
)",
                                                       {2, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

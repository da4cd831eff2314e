/*
 * Runs small text boards step by step to check when a fence opens, what it holds back until it has
 * gone and which digits it shows. Tests set the collected tally directly on the gameplay manager,
 * so nothing has to be picked up, then step the physics and look at the board again. Opening is
 * not the same as being gone: the fence stays in place and still blocks for kOpeningSteps after
 * its tally is reached, and the step counts are built around that delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Fence.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/SpriteRenderer.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec3;

// Physics steps in the fence's half a second of opening.
constexpr int kOpeningSteps = 20;
constexpr int kPlayerSteps = 10;
constexpr int kRollSteps = 20;
constexpr int kFallSteps = 12;
constexpr int kMonsterSteps = 20;

class FenceTest : public BoardFixture {
protected:
    Fence* FenceAt(float x, float y) const {
        engine::Object* o = At("Fence", x, y);
        return o ? o->GetComponent<Fence>() : nullptr;
    }
};

TEST_F(FenceTest, CountZeroOpensAtTheStartAndIsGoneHalfASecondLater) {
    Load("fence 2 1 0\nmap\n#####\n#PF #\n#####\n");
    Step(1);
    Fence* fence = FenceAt(2, 1);
    ASSERT_NE(fence, nullptr);
    EXPECT_TRUE(fence->gateOpened);
    EXPECT_EQ(fence->anim->CurrentState(), "Fence");
    // The first step opened it, so this reaches step 19 with the fence still there; the two steps
    // after it reach step 21, past the twenty of opening.
    Step(kOpeningSteps - 2);
    EXPECT_NE(FenceAt(2, 1), nullptr);
    Step(2);
    EXPECT_EQ(Count("Fence"), 0);
}

TEST_F(FenceTest, EachFenceOpensAtItsOwnTally) {
    Load("fence 2 1 3\nfence 3 1 5\nmap\n######\n#PFF #\n######\n");
    Step(1);
    Fence* three = FenceAt(2, 1);
    Fence* five = FenceAt(3, 1);
    ASSERT_TRUE(three && five);
    struct Tally {
        int collected;
        bool threeOpen, fiveOpen;
    };
    // The four tallies take one step each, well inside the twenty steps of opening, so the fence
    // that opens at 3 still exists when its pointer is read at 5.
    for (const Tally& t : {Tally{2, false, false}, Tally{3, true, false}, Tally{4, true, false},
                           Tally{5, true, true}}) {
        gm()->diamondsCollected = t.collected;
        Step(1);
        EXPECT_EQ(three->gateOpened, t.threeOpen) << t.collected;
        EXPECT_EQ(five->gateOpened, t.fiveOpen) << t.collected;
    }
}

TEST_F(FenceTest, BlocksThePlayerUntilItIsGone) {
    Load("fence 2 1 1\nmap\n#####\n#PF #\n#####\n");
    EXPECT_EQ(At("Fence", 2, 1)->tag, "Gate");
    Press("right");
    Step(kPlayerSteps);
    EXPECT_EQ(player()->position(), Vec3(1, 1, 0)) << "closed";
    gm()->diamondsCollected = 1;
    Step(kOpeningSteps - 1);
    EXPECT_EQ(player()->position(), Vec3(1, 1, 0)) << "opening";
    // One step ends the opening, twenty carry the player over two cells from x = 1 to x = 3, and
    // one is margin. The key has been held since the start.
    Step(1 + 2 * kPlayerSteps + 1);
    EXPECT_EQ(player()->position(), Vec3(3, 1, 0)) << "gone";
}

TEST_F(FenceTest, TemplateCountOfOneWithoutAFenceLine) {
    Load("map\n#####\n#PF #\n#####\n");
    Fence* fence = FenceAt(2, 1);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->diamondsToOpen, 1);
    Step(kPlayerSteps);
    EXPECT_FALSE(fence->gateOpened);
    gm()->diamondsCollected = 1;
    Step(1);
    EXPECT_TRUE(fence->gateOpened);
}

// What rests on a closed fence stays there, free cells on both sides or not: a fence is no
// roll-off element.
TEST_F(FenceTest, StoneAndDiamondRestOnAClosedFenceUntilItOpens) {
    Load(R"(map
#######
# o * #
# F F #
#     #
#######
)");
    Step(3 * kRollSteps);
    EXPECT_NE(At("Stone", 2, 3), nullptr);
    EXPECT_NE(At("Diamond", 4, 3), nullptr);
    gm()->diamondsCollected = 1;
    // Twenty steps of opening, then two cells at twelve steps each from row 3 down to row 1, plus
    // two of margin: 46 steps.
    Step(kOpeningSteps + 2 * kFallSteps + 2);
    EXPECT_EQ(Count("Fence"), 0);
    EXPECT_NE(At("Stone", 2, 1), nullptr) << "it falls once the fence is gone";
    EXPECT_NE(At("Diamond", 4, 1), nullptr);
}

TEST_F(FenceTest, MonsterTreatsAClosedFenceAsBlocked) {
    Load("fence 2 1 1\nmap\n####\n#SF#\n####\n");
    Step(3 * kMonsterSteps);
    ASSERT_EQ(Count("Spider"), 1);
    EXPECT_EQ(Named("Spider").front()->position(), Vec3(1, 1, 0));
}

// The digits the fence shows, left to right, as the sprite names they draw.
std::vector<std::string> ShownDigits(const std::vector<engine::Object*>& digits) {
    std::vector<std::pair<float, std::string>> byX;
    for (engine::Object* d : digits)
        byX.emplace_back(d->position().x, d->GetComponent<engine::SpriteRenderer>()->sprite.str());
    // Pairs sort by x first, so the order in which the objects were found does not matter: a 1 to
    // the left of a 2 reads as 12.
    std::sort(byX.begin(), byX.end());
    std::vector<std::string> out;
    for (const auto& [x, name] : byX) out.push_back(name);
    return out;
}

TEST_F(FenceTest, ShowsItsCountOnItsBarsUntilItStartsToOpen) {
    Load("fence 2 1 12\nmap\n#####\n#PF #\n#####\n");
    Step(1);
    const auto digits = Named(Fence::kCountDigitName);
    EXPECT_EQ(ShownDigits(digits), (std::vector<std::string>{"Fence/count/1", "Fence/count/2"}));
    const int barsOrder = At("Fence", 2, 1)->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    for (engine::Object* d : digits) {
        EXPECT_NEAR(d->position().y, 1, 1e-4);
        EXPECT_NEAR(d->position().x, 2, 0.5);
        EXPECT_GT(d->GetComponent<engine::SpriteRenderer>()->sortingOrder, barsOrder);
    }

    // The editor's count panel changes the count of a fence already on the board.
    FenceAt(2, 1)->diamondsToOpen = 7;
    Step(1);
    EXPECT_EQ(ShownDigits(Named(Fence::kCountDigitName)),
              (std::vector<std::string>{"Fence/count/7"}));

    gm()->diamondsCollected = 7;
    Step(1);
    // The fence must still be there, so that the missing digits come from the start of opening and
    // not from the removal of the fence.
    ASSERT_NE(FenceAt(2, 1), nullptr) << "still opening";
    EXPECT_EQ(Count(Fence::kCountDigitName), 0);
}

}  // namespace

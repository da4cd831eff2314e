/*
 * Pins down a board's inclusive cell rectangle: its arithmetic alone, the removal of elements that
 * stray too far outside it, and its growth when elements are placed. The plain tests need no
 * world, while the fixture-based ones load a board text and then step it or add to it.
 */
#include <gtest/gtest.h>

#include "board/BoardExtent.h"
#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {
using engine::Vec2;

TEST(BoardExtent, ContainsItsCellsAndWhatIsWithinReach) {
    const BoardExtent extent{0, 0, 4, 2};
    struct Case {
        Vec2 at;
        float reach;
        bool inside;
    };
    // The bounds run to the outer edges of the cells, half a unit past their centres. With minY 0
    // and reach 3 the limit is -3.5, so -3.4 is inside and -3.6 is not.
    for (const Case& c :
         {Case{{0, 0}, 0, true}, Case{{4, 2}, 0, true}, Case{{5, 2}, 0, false},
          Case{{-1, 0}, 0, false}, Case{{2, 3}, 0, false}, Case{{7, 2}, 3, true},
          Case{{8, 2}, 3, false}, Case{{2, -3.4f}, 3, true}, Case{{2, -3.6f}, 3, false}})
        EXPECT_EQ(extent.Contains(c.at, c.reach), c.inside) << c.at.x << "," << c.at.y;
    EXPECT_TRUE(BoardExtent{}.Contains({1e6f, -1e6f})) << "an unknown extent limits nothing";
}

TEST(BoardExtent, IncludeWidensToTakeInACell) {
    BoardExtent extent;
    EXPECT_TRUE(extent.IsEmpty());
    // The first cell sets both ends of each axis, so minY ends at 4 and is not held at 0.
    extent.Include({3, 4});
    extent.Include({-1, 6});
    EXPECT_EQ(extent.minX, -1);
    EXPECT_EQ(extent.maxX, 3);
    EXPECT_EQ(extent.minY, 4);
    EXPECT_EQ(extent.maxY, 6);
}

class OffTheBoardTest : public BoardFixture, public ::testing::WithParamInterface<const char*> {};

// A one-cell board with no border: whatever falls or walks off it is gone a few cells away.
TEST_P(OffTheBoardTest, ElementThatLeavesTheBoardIsRemovedAFewCellsBeyondIt) {
    const std::string name = GetParam();
    const char cell = name == "Stone" ? 'o' : name == "Diamond" ? '*' : 'S';
    Load(std::string("map\n") + cell + "\n");
    EXPECT_EQ(Count(name), 1);
    Step(30);
    EXPECT_EQ(Count(name), 1) << "still within reach";
    Step(200);
    EXPECT_EQ(Count(name), 0);
}

INSTANTIATE_TEST_SUITE_P(Elements, OffTheBoardTest,
                         ::testing::Values("Stone", "Diamond", "Spider"));

class BoardExtentPlayTest : public BoardFixture {};

TEST_F(BoardExtentPlayTest, BoardFileGivesItsExtentAndPlacedElementsWidenIt) {
    Load("mode player\nmap\n#P#\n###\n");
    // A reference, so the checks after CreateObject see the widened extent without fetching it
    // again.
    const BoardExtent& extent = gm()->boardExtent;
    EXPECT_EQ(extent.minX, 0);
    EXPECT_EQ(extent.minY, 0);
    EXPECT_EQ(extent.maxX, 2);
    EXPECT_EQ(extent.maxY, 1);
    ASSERT_NE(gm()->CreateObject(2, {6, -2}, 0, false, false), nullptr);
    EXPECT_EQ(extent.maxX, 6);
    EXPECT_EQ(extent.minY, -2);
}

}  // namespace

#include <gtest/gtest.h>

#include "gameplay/GameplayManager.h"
#include "platform/core/Backdrop.h"
#include "support/BoardFixture.h"

namespace {

class BoardBackdropTest : public BoardFixture {
protected:
    engine::Backdrop* Rock() const {
        engine::Object* camera = engine::World::Current().FindWithTag("MainCamera");
        return camera ? camera->GetComponent<engine::Backdrop>() : nullptr;
    }
};

TEST_F(BoardBackdropTest, TheRockLeavesTheBoardClearAndFollowsItsExtent) {
    Load("map\n#####\n#P  #\n#   #\n#####\n");
    Step(1);
    engine::Backdrop* rock = Rock();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->enabled());
    EXPECT_FALSE(rock->tiles.empty());
    EXPECT_TRUE(rock->InHole(0, 0));
    EXPECT_TRUE(rock->InHole(4, 3));
    EXPECT_FALSE(rock->InHole(5, 3)) << "rock just beyond the board's right edge";
    EXPECT_FALSE(rock->InHole(0, -1));
    // A board laid out element by element grows, and the rock gives way.
    gm()->boardExtent.Include({7, 3});
    Step(1);
    EXPECT_TRUE(rock->InHole(7, 3));
    // Before anything is laid out there is no board to frame.
    gm()->boardExtent = {};
    Step(1);
    EXPECT_FALSE(rock->enabled());
}

}  // namespace

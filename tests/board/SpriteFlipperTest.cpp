/*
 * Moves an object between two physics steps and checks whether its sprite ends up mirrored. The
 * flipper judges by the change in position from one step to the next, so each case needs a first
 * step to give it a starting place.
 */
#include <gtest/gtest.h>

#include "board/SpriteFlipper.h"
#include "support/BoardFixture.h"

namespace {
struct FlipCase {
    const char* name;
    engine::Vec3 move;  // made between two physics steps
    // Set by hand before the move, so a case can show that the flip is kept as well as changed.
    bool flippedBefore;
    bool flippedAfter;
};

class SpriteFlipperTest : public BoardFixture, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpriteFlipperTest, MirrorsByTheSidewaysMotion) {
    const FlipCase& c = GetParam();
    Load("map\n#\n");
    engine::Object* o = world().CreateObject("Walker", {3, 3, 0});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<SpriteFlipper>();
    Step();
    // Written after the first step because a step without motion counts as moving right and would
    // itself set the flip.
    sprite->flipX = c.flippedBefore;
    o->SetPosition(o->position() + c.move);
    Step();
    EXPECT_EQ(sprite->flipX, c.flippedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SpriteFlipperTest,
    ::testing::Values(FlipCase{"Right", {0.05f, 0, 0}, false, true},
                      FlipCase{"Left", {-0.05f, 0, 0}, true, false},
                      FlipCase{"StandingCountsAsRight", {0, 0, 0}, false, true},
                      FlipCase{"UpKeepsIt", {0, 0.05f, 0}, false, false},
                      FlipCase{"DownKeepsIt", {-0.05f, -0.05f, 0}, true, true},
                      FlipCase{"SlightDriftIsSideways", {-0.05f, 0.004f, 0}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

/*
 * Steps a camera controller through single frames of a small hand-built world and checks where the
 * camera ends up. Each test places the player, sets the pointer, a key or a manager flag, runs
 * world.Frame so that the controller reacts, and then reads the camera's position, zoom and drag
 * state. Without a drag the camera eases towards the player, a held pointer drags the view, and
 * steering or the whole-board view keeps the pointer from dragging. Input and the viewport are set
 * through static calls, so the fixture resets input before and after each test. The last test
 * checks the whole-board fit as plain arithmetic, with no world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/CameraController.h"
#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"

using engine::Vec3;

namespace {

// 800 x 600 pixels with half a height of 6 units: 50 pixels per unit.
constexpr int kWidth = 800, kHeight = 600;
// At the fixture's speed of 3 one such frame covers 3 / 60 = 0.05 of the remaining distance, the
// share used in most expectations below.
constexpr double kFrame = 1.0 / 60;

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Camera::SetViewport(kWidth, kHeight);
        // The player's and manager's own behaviour is switched off: the tests place the player
        // and set the steering flag themselves.
        playerObject = world.CreateObject("Player", {10, 4, 0});
        playerObject->AddComponent<Player>()->SetEnabled(false);
        manager = world.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
        manager->SetEnabled(false);
        // Made after the player and the manager, because the controller looks both up at its
        // creation.
        cameraObject = MakeCamera();
        controller = cameraObject->GetComponent<CameraController>();
    }
    void TearDown() override { engine::Input::Reset(); }

    engine::Object* MakeCamera() {
        engine::Object* o = world.CreateObject("Main Camera", {0, 0, -10});
        o->tag = "MainCamera";
        o->AddComponent<engine::Camera>()->orthographicSize = 6;
        o->AddComponent<CameraController>()->cameraSpeed = 3;
        return o;
    }
    Vec3 CameraPosition() const { return cameraObject->position(); }
    engine::Vec2 ScreenOf(Vec3 world) const {
        return cameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(world.xy());
    }
    // Only records the pointer state; the controller reacts to it in the next world.Frame.
    void Hold(float x, float y) { engine::Input::SetPointer(x, y, true); }
    // Lifts the pointer where it is, so that a release adds no movement of its own.
    void Release() {
        engine::Input::SetPointer(engine::Input::PointerX(), engine::Input::PointerY(), false);
    }

    engine::World world;
    engine::Object* playerObject = nullptr;
    GameplayManager* manager = nullptr;
    engine::Object* cameraObject = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, FindsPlayerAndManagerAtCreationAndStartsFollowing) {
    EXPECT_EQ(controller->player.get(), playerObject->GetComponent<Player>());
    EXPECT_EQ(controller->gameplayManager.get(), manager);
    EXPECT_TRUE(controller->IsFollowing());
    EXPECT_FALSE(controller->dragged);
}

TEST_F(CameraControllerTest, EasesFivePercentOfTheRemainingDistancePerFrameAtSpeedThree) {
    for (int frame = 1; frame <= 20; ++frame) {
        world.Frame(kFrame);
        // Each frame leaves 95 percent of the distance, so x goes 0.5, 0.975 and so on towards 10,
        // while y goes 0.2, 0.39 towards 4.
        const double remaining = std::pow(0.95, frame);
        ASSERT_NEAR(CameraPosition().x, 10 * (1 - remaining), 1e-3) << "frame " << frame;
        ASSERT_NEAR(CameraPosition().y, 4 * (1 - remaining), 1e-3) << "frame " << frame;
        ASSERT_FLOAT_EQ(CameraPosition().z, -10) << "the depth never changes";
    }
}

TEST_F(CameraControllerTest, EasingShareFollowsSpeedAndFrameLength) {
    struct Case {
        float speed;
        double frame;
        float timeScale;
        float expectedShare;
    };
    // The share is speed times scaled frame time, capped at 1. Speed 6 gives 6 / 60 = 0.1, so x
    // reaches 1; a two-second frame gives 6, which must land on the player and not shoot past.
    const Case cases[] = {
        {3, kFrame, 1, 0.05f}, {6, kFrame, 1, 0.1f}, {3, 0.1, 1, 0.3f},
        {3, 1.0 / 3, 1, 1},    {3, 2.0, 1, 1},     // t >= 1 lands on the player
        {3, kFrame, 0, 0},     {0, kFrame, 1, 0},  // a frozen clock or no speed holds still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.frame << " " << c.timeScale);
        // Back to the start for each case, since the expected share is measured from (0, 0).
        cameraObject->SetPosition({0, 0, -10});
        controller->cameraSpeed = c.speed;
        world.timeScale = c.timeScale;
        world.Frame(c.frame);
        EXPECT_NEAR(CameraPosition().x, 10 * c.expectedShare, 1e-4);
        EXPECT_NEAR(CameraPosition().y, 4 * c.expectedShare, 1e-4);
        EXPECT_FLOAT_EQ(CameraPosition().z, -10);
    }
}

TEST_F(CameraControllerTest, FollowsThePlayerWhereverItGoes) {
    playerObject->SetPosition({-500, 900, 3});
    // One second at speed 3 gives a share above 1, so a single frame reaches the player however
    // far away it is. The player's own depth of 3 must not reach the camera.
    world.Frame(1);
    EXPECT_FLOAT_EQ(CameraPosition().x, -500);
    EXPECT_FLOAT_EQ(CameraPosition().y, 900);
    EXPECT_FLOAT_EQ(CameraPosition().z, -10);
}

TEST_F(CameraControllerTest, DragKeepsTheFirstTouchedWorldPointUnderThePointer) {
    // The middle of the screen, which shows the camera's own position, so the touched world point
    // is (0, 0).
    Hold(400, 300);
    world.Frame(kFrame);
    EXPECT_FALSE(controller->IsFollowing());
    EXPECT_TRUE(controller->dragged);
    const Vec3 origin = controller->Origin;
    EXPECT_NEAR(origin.x, 0, 1e-5);
    EXPECT_NEAR(origin.y, 0, 1e-5);
    EXPECT_NEAR(CameraPosition().x, 0, 1e-5) << "the first frame of a drag does not move";

    // At 50 pixels per unit, the first step of 50 pixels to the right must move the camera to x =
    // -1. The last point lies outside the screen and must be followed just the same.
    const float path[][2] = {{450, 300}, {500, 250}, {120, 580}, {799, 0}, {-300, 900}};
    for (const auto& p : path) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        Hold(p[0], p[1]);
        world.Frame(kFrame);
        EXPECT_FALSE(controller->IsFollowing());
        const engine::Vec2 onScreen = ScreenOf(controller->Origin);
        EXPECT_NEAR(onScreen.x, p[0], 1e-2);
        EXPECT_NEAR(onScreen.y, p[1], 1e-2);
        EXPECT_FLOAT_EQ(CameraPosition().z, -10);
        const Vec3 underPointer =
            cameraObject->GetComponent<engine::Camera>()->ScreenToWorldPoint(p[0], p[1]);
        // The offset from the camera to the pointer depends on the pixel and the zoom alone, so it
        // can still be checked after the camera has moved.
        EXPECT_NEAR(controller->Diference.x, underPointer.x - CameraPosition().x, 1e-4);
        EXPECT_NEAR(controller->Diference.y, underPointer.y - CameraPosition().y, 1e-4);
    }
    EXPECT_FLOAT_EQ(controller->Origin.x, origin.x) << "the origin is kept for the whole drag";
    EXPECT_FLOAT_EQ(controller->Origin.y, origin.y);
}

TEST_F(CameraControllerTest, DraggingPastTheBoardEdgeIsAllowed) {
    Hold(0, 0);
    world.Frame(kFrame);
    // Dragging the left-top point to the far bottom right, again and again, has no limit.
    for (int i = 0; i < 10; ++i) {
        Hold(0, 0);
        world.Frame(kFrame);
        // A sweep over the whole screen moves the camera 16 units left and 12 up. The release
        // frame then eases a twentieth of the way back to the player, so ten rounds end near
        // (-118, 93), well past the limits checked below.
        Hold(800, 600);
        world.Frame(kFrame);
        Release();
        world.Frame(kFrame);
    }
    EXPECT_LT(CameraPosition().x, -80);
    EXPECT_GT(CameraPosition().y, 40);
}

TEST_F(CameraControllerTest, NoDragWhileSteering) {
    manager->isPlayerSteering = true;
    Hold(400, 300);
    world.Frame(kFrame);
    Hold(700, 100);
    world.Frame(kFrame);
    EXPECT_TRUE(controller->IsFollowing());
    EXPECT_FALSE(controller->dragged);
    // Two frames of easing give 10 * (1 - 0.9025) = 0.975; a drag from 400 to 700 would have moved
    // the camera to the left instead.
    EXPECT_NEAR(CameraPosition().x, 10 * (1 - 0.95 * 0.95), 1e-3) << "it kept easing to the player";
}

TEST_F(CameraControllerTest, SteeringEndsADragAndLaterFreesThePointerAgain) {
    Hold(400, 300);
    world.Frame(kFrame);
    Hold(500, 300);
    world.Frame(kFrame);
    ASSERT_TRUE(controller->dragged);
    const Vec3 left = CameraPosition();

    manager->isPlayerSteering = true;
    world.Frame(kFrame);
    EXPECT_TRUE(controller->IsFollowing());
    EXPECT_FALSE(controller->dragged);
    // The drag of 100 pixels left the camera at x = -2, so the first following frame brings it to
    // -2 + 12 * 0.05 = -1.4.
    EXPECT_NEAR(CameraPosition().x, left.x + (10 - left.x) * 0.05f, 1e-3);

    // Steering cleared with the finger still down: a new drag begins where the finger is.
    manager->isPlayerSteering = false;
    world.Frame(kFrame);
    EXPECT_TRUE(controller->dragged);
    EXPECT_FALSE(controller->IsFollowing());
    // The first frame of a drag does not move the camera, so the new origin must still project
    // onto the pointer. The old origin would show up elsewhere, as the camera has eased since.
    const engine::Vec2 onScreen = ScreenOf(controller->Origin);
    EXPECT_NEAR(onScreen.x, 500, 1e-2);
}

TEST_F(CameraControllerTest, FollowResumesFromWhereTheDragLeftTheCamera) {
    Hold(400, 300);
    world.Frame(kFrame);
    Hold(200, 500);
    world.Frame(kFrame);
    const Vec3 left = CameraPosition();
    // The pointer went 4 units left and down, so the view moved 4 units right and up.
    ASSERT_NEAR(left.x, 4, 1e-4);
    ASSERT_NEAR(left.y, 4, 1e-4);

    Release();
    world.Frame(kFrame);
    EXPECT_TRUE(controller->IsFollowing());
    EXPECT_FALSE(controller->dragged);
    // Only x eases, from 4 to 4.3: the drag happened to leave the camera at the player's height of
    // 4.
    EXPECT_NEAR(CameraPosition().x, 4 + (10 - 4) * 0.05f, 1e-3);
    EXPECT_NEAR(CameraPosition().y, 4, 1e-3);

    // The next press starts a new drag with a new origin.
    Hold(100, 100);
    world.Frame(kFrame);
    const engine::Vec2 onScreen = ScreenOf(controller->Origin);
    EXPECT_NEAR(onScreen.x, 100, 1e-2);
    EXPECT_NEAR(onScreen.y, 100, 1e-2);
}

TEST_F(CameraControllerTest, WorldPointerOverrideIsTheDraggedPoint) {
    // The override replaces the point worked out from the pixel: the corner (0, 0) would otherwise
    // give (-8, 6).
    engine::Input::SetWorldPointerOverride(3, 2);
    Hold(0, 0);
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(controller->Origin.x, 3);
    EXPECT_FLOAT_EQ(controller->Origin.y, 2);
    EXPECT_FLOAT_EQ(controller->Origin.z, -10);
    EXPECT_NEAR(CameraPosition().x, 0, 1e-5);
    EXPECT_NEAR(CameraPosition().y, 0, 1e-5);
}

TEST_F(CameraControllerTest, MissingPlayerIsLookedUpAndTheFrameSkipped) {
    world.Destroy(playerObject);
    world.Frame(kFrame);  // the player goes at the end of this frame
    EXPECT_FALSE(controller->player);
    // Read after the frame that removes the player, so any easing done in that frame is already
    // included.
    const Vec3 before = CameraPosition();

    engine::Object* next = world.CreateObject("Player", {-6, 2, 0});
    next->AddComponent<Player>()->SetEnabled(false);
    world.Frame(kFrame);
    EXPECT_EQ(controller->player.get(), next->GetComponent<Player>());
    EXPECT_FLOAT_EQ(CameraPosition().x, before.x)
        << "the frame that finds the player does not move";
    EXPECT_FLOAT_EQ(CameraPosition().y, before.y);

    world.Frame(kFrame);
    EXPECT_NEAR(CameraPosition().x, before.x + (-6 - before.x) * 0.05f, 1e-4);
    EXPECT_NEAR(CameraPosition().y, before.y + (2 - before.y) * 0.05f, 1e-4);
}

TEST_F(CameraControllerTest, IsFollowingCanBeSet) {
    // The flag is worked out anew in each frame, so clearing it by hand does not hold the camera
    // still.
    controller->IsFollowing(false);
    EXPECT_FALSE(controller->IsFollowing());
    world.Frame(kFrame);
    EXPECT_TRUE(controller->IsFollowing()) << "without a drag the camera follows again";
}

// Level 1's board: 20 x 8 cells from (0, 0). On 800 x 600 pixels its width decides: half a
// cell of margin each side gives 21 cells across, so half a height of 21 / 2 / (4 / 3).
constexpr float kWholeBoardHalfHeight = 7.875f;
// The share of the screen's height that the HUD covers at the top. The board has to fit into the
// remaining 0.84, and the camera sits 0.16 of the half height above the board's middle to centre
// it there.
constexpr float kHudBand = 0.16f;

class WholeBoardViewTest : public CameraControllerTest {
protected:
    void SetUp() override {
        CameraControllerTest::SetUp();
        // Needs the manager made by the base SetUp. The bounds are inclusive, so 0 to 19 is 20
        // cells.
        manager->boardExtent = {0, 0, 19, 7};
    }
    float HalfHeight() const {
        return cameraObject->GetComponent<engine::Camera>()->orthographicSize;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
};

TEST_F(WholeBoardViewTest, HoldingTheKeyEasesOutToTheWholeBoardAndLettingGoEasesBack) {
    Frames(240);
    ASSERT_NEAR(CameraPosition().x, 10, 0.01) << "following the digger first";
    engine::Input::SetKey(engine::Key::WholeBoard, true);
    world.Frame(kFrame);
    EXPECT_GT(HalfHeight(), 6) << "it eases out, not jumps";
    EXPECT_LT(HalfHeight(), kWholeBoardHalfHeight - 1);
    EXPECT_FALSE(controller->IsFollowing());
    Frames(120);
    EXPECT_NEAR(HalfHeight(), kWholeBoardHalfHeight, 1e-3);
    EXPECT_NEAR(CameraPosition().x, 9.5, 1e-3) << "the board's middle";
    // Below the HUD's band at the top of the screen.
    EXPECT_NEAR(CameraPosition().y, 3.5 + kWholeBoardHalfHeight * kHudBand, 1e-3);
    EXPECT_FLOAT_EQ(CameraPosition().z, -10);

    engine::Input::SetKey(engine::Key::WholeBoard, false);
    world.Frame(kFrame);
    EXPECT_TRUE(controller->IsFollowing());
    EXPECT_GT(HalfHeight(), 6);
    EXPECT_NEAR(CameraPosition().x, 9.5 + 0.5 * 0.05, 1e-3) << "easing back as it follows";
    Frames(240);
    // This comparison allows only a few rounding steps, so the zoom has to settle on 6 and not
    // just come near it.
    EXPECT_FLOAT_EQ(HalfHeight(), 6) << "back on the play's own zoom";
    EXPECT_NEAR(CameraPosition().x, 10, 1e-3);
    EXPECT_NEAR(CameraPosition().y, 4, 1e-3);
}

TEST_F(WholeBoardViewTest, TheButtonShowsTheBoardLikeTheKeyAndADragWaits) {
    controller->wholeBoardButtonHeld = true;
    Hold(400, 300);
    Frames(120);
    EXPECT_FALSE(controller->dragged) << "the pointer on the button drags nothing";
    EXPECT_NEAR(HalfHeight(), kWholeBoardHalfHeight, 1e-3);
    controller->wholeBoardButtonHeld = false;
    // The pointer must go up together with the button, or it would begin a drag once the button no
    // longer holds it back.
    Release();
    Frames(240);
    EXPECT_FLOAT_EQ(HalfHeight(), 6);
}

TEST_F(WholeBoardViewTest, ABoardWithoutAnExtentKeepsTheFollowView) {
    // With an empty extent there is nothing to fit, so the held key must change neither the zoom
    // nor the following.
    manager->boardExtent = {};
    engine::Input::SetKey(engine::Key::WholeBoard, true);
    Frames(60);
    EXPECT_FLOAT_EQ(HalfHeight(), 6);
    EXPECT_TRUE(controller->IsFollowing());
}

TEST(WholeBoardFit, TheLongerSideFitsTheScreenBelowTheHud) {
    struct Case {
        BoardExtent extent;
        float aspect, halfHeight;
    };
    // The larger of two needs wins, each with half a cell of margin per side. For the first board
    // the width needs 10.5 / (16 / 9) = 5.91 and the height 4.5 / 0.84 = 5.36, so the width
    // decides. For the second the height needs 20.5 / 0.84 = 24.4 against 3.09 for the width.
    const Case cases[] = {
        {{0, 0, 19, 7}, 16.f / 9, 10.5f * 9 / 16},          // wide: the width decides
        {{0, 0, 9, 39}, 16.f / 9, 20.5f / (1 - kHudBand)},  // tall: the height under the HUD
        {{-3, 5, 3, 5}, 1, 4},                              // one row of seven cells and a margin
    };
    for (const Case& c : cases) {
        Vec3 centre;
        float halfHeight = 0;
        ASSERT_TRUE(CameraController::WholeBoardView(c.extent, c.aspect, centre, halfHeight));
        EXPECT_NEAR(halfHeight, c.halfHeight, 1e-4);
        EXPECT_NEAR(centre.x, (c.extent.minX + c.extent.maxX) / 2.f, 1e-5);
    }
    Vec3 centre;
    float halfHeight = 0;
    EXPECT_FALSE(CameraController::WholeBoardView({}, 1, centre, halfHeight));
}

}  // namespace

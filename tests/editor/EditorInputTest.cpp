/*
 * Checks how keys, wheel, pinch, drag and zoom buttons act on the editor's tools, its board and
 * its camera. Each test sets the input state, steps frames and then reads the active tool, the
 * edited level or the camera. Zoom and drag tests note which world point lies under a screen point
 * before the input and expect it under the pointer or the fingers afterwards. The camera size on a
 * newly opened board serves as the closest zoom, and three times that size as the widest.
 */
#include <gtest/gtest.h>

#include "board/Player.h"
#include "editor/CameraInEditorMode.h"
#include "editor/EditorFixture.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/ZoomInOut.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Camera.h"
#include "platform/ui/Button.h"

namespace {

using engine::Input;
using engine::Key;
using level::Cell;

constexpr int kPlayer = 1, kGrass = 3, kFence = 8;

class EditorInputTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        NewBoard();
    }
    engine::Camera& camera() const { return *engine::Camera::Main(); }
    CameraInEditorMode& view() const { return *world.FindObjectOfType<CameraInEditorMode>(); }
    // The answer depends on where the camera is now, so the same screen point gives another world
    // point once the view has moved or zoomed.
    engine::Vec2 WorldUnder(engine::Vec2 screen) const {
        return camera().ScreenToWorldPoint(screen.x, screen.y).xy();
    }
    // The counterpart of Press and MoveTo in screen points, for tests in which the view itself
    // moves. With held false it moves the pointer without pressing, or lets it go.
    void PointAt(engine::Vec2 screen, bool held) {
        Input::SetPointer(screen.x, screen.y, held);
        Step();
    }
};

TEST_F(EditorInputTest, TheNumberRowPicksThePalettesToolsAndEscapeTheCameraTool) {
    struct Case {
        Key key;
        int tool;
    };
    // The order matters for the last rows: 5 is picked before Pause, so that the change back to
    // tool 0 can be seen.
    const Case cases[] = {
        {Key::Digit1, 1}, {Key::Digit9, 9},  {Key::Digit0, 10},
        {Key::Minus, 11}, {Key::Equals, 12}, {Key::Delete, TouchPanelGameGenerator::kEraserTool},
        {Key::Grave, 0},  {Key::Digit5, 5},  {Key::Pause, 0}};
    for (const Case& c : cases) {
        PressKey(c.key);
        EXPECT_EQ(surface().ActiveElementId(), c.tool) << int(c.key);
    }
}

TEST_F(EditorInputTest, KeysPickNothingWhileAPanelIsOpen) {
    Stroke(kFence, {{0, 0}});
    surface().SetActiveElement(0);
    // A tap on a fence with tool 0 opens its count panel.
    Tap({0, 0});
    ASSERT_TRUE(Shown("FenceInputPanel"));
    PressKey(Key::Digit3);
    EXPECT_EQ(surface().ActiveElementId(), 0);
}

TEST_F(EditorInputTest, CtrlSSavesAndEscapeStopsAPlayTest) {
    Stroke(kGrass, {{0, 0}});
    PressKey(Key::Save);
    // PressKey has already stepped two frames, and the save must still be running after them.
    EXPECT_TRUE(editor().IsBusy());
    ASSERT_TRUE(StepUntil([this] { return !editor().IsBusy(); }));
    EXPECT_TRUE(editor().isProjectSaved);

    Stroke(kPlayer, {{0, 1}});
    Click("TestButton");
    ASSERT_FALSE(gm().isEditorMode);
    // The key that pauses a game elsewhere ends the play-test here, so the pause panel must stay
    // hidden.
    PressKey(Key::Pause);
    EXPECT_TRUE(gm().isEditorMode);
    EXPECT_FALSE(Shown("PausePanelPlayerLevel"));
}

TEST_F(EditorInputTest, TheWheelZoomsAboutThePointerBetweenTheTwoBounds) {
    // A player on the board leaves the zoom alone (the play-test's look-around waits).
    Stroke(kPlayer, {{0, 0}});
    const float closest = camera().orthographicSize;
    const engine::Vec2 pointer{400, 300};
    Input::SetPointer(pointer.x, pointer.y, false);
    Step();
    const engine::Vec2 under = WorldUnder(pointer);
    // A negative wheel value zooms out, which makes the orthographic size grow.
    Input::AddWheel(-2);
    Step();
    EXPECT_GT(camera().orthographicSize, closest);
    EXPECT_NEAR(WorldUnder(pointer).x, under.x, 1e-3);
    EXPECT_NEAR(WorldUnder(pointer).y, under.y, 1e-3);
    // Far more turns than needed, to run into the bound: the size must stop at exactly three times
    // the closest.
    for (int i = 0; i < 40; ++i) {
        Input::AddWheel(-3);
        Step();
    }
    EXPECT_FLOAT_EQ(camera().orthographicSize, 3 * closest);
    // Frames without wheel input must not let the size drift away from the bound.
    Step(10);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 3 * closest);
    for (int i = 0; i < 40; ++i) {
        Input::AddWheel(3);
        Step();
    }
    EXPECT_FLOAT_EQ(camera().orthographicSize, closest);
}

TEST_F(EditorInputTest, APinchZoomsAsMuchAsTheFingersSpreadAboutThePointBetweenThem) {
    const float closest = camera().orthographicSize;
    const engine::Vec2 between{500, 300};
    const engine::Vec2 under = WorldUnder(between);
    Input::SetGesture(true, between.x, between.y);
    // The size is divided by the pinch factor, so 0.5 doubles it.
    Input::AddPinch(0.5f);
    Step();
    EXPECT_FLOAT_EQ(camera().orthographicSize, 2 * closest);
    EXPECT_NEAR(WorldUnder(between).x, under.x, 1e-3);
    EXPECT_NEAR(WorldUnder(between).y, under.y, 1e-3);
    // Twice the closest size divided by 4 would be half of it, so the result is held at the
    // closest.
    Input::AddPinch(4);
    Step();
    EXPECT_FLOAT_EQ(camera().orthographicSize, closest);
    // Moved together, the two fingers carry the view with them.
    Input::SetGesture(true, between.x + 300, between.y + 100);
    Step();
    // The world point that lay between the fingers must now lie under their new middle, 300 and
    // 100 pixels further on.
    EXPECT_NEAR(WorldUnder({between.x + 300, between.y + 100}).x, under.x, 1e-3);
    EXPECT_NEAR(WorldUnder({between.x + 300, between.y + 100}).y, under.y, 1e-3);
}

TEST_F(EditorInputTest, ASecondFingerTakesBackWhatTheFirstDrewAndMakesThePressNoStrokeOrTap) {
    Stroke(kGrass, {{0, 0}});
    Stroke(kFence, {{9, 0}});
    Save();
    ASSERT_TRUE(editor().isProjectSaved);
    // Two elements are on the board at this point. The copy also holds their order, which taking
    // back the stroke must restore.
    const level::Level before = editor().EditedLevel();
    surface().SetActiveElement(kFence);
    Press({3, 0});
    MoveTo({5, 0});
    // The stroke added fences at (3,0), (4,0) and (5,0) to the two saved elements.
    ASSERT_EQ(editor().EditedLevel().ElementCount(), 5u);
    ASSERT_FALSE(editor().isProjectSaved);
    const engine::Vec3 at = camera().gameObject().position();

    // The second finger lands, the first still on the board: a pinch.
    const engine::Vec2 between = ScreenOf({6, 0});
    Input::SetGesture(true, between.x, between.y);
    Input::AddPinch(0.8f);
    Step();
    // The three fences are gone from the level, the count below shows the same for their objects,
    // and the board is back to its saved state.
    EXPECT_EQ(editor().EditedLevel(), before);
    EXPECT_EQ(Count("Fence"), 1);
    EXPECT_TRUE(editor().isProjectSaved);
    // A stroke taken back is no step: an undo takes back the stroke before it.
    editor().Undo();
    EXPECT_EQ(editor().EditedLevel().KindAt({9, 0}), level::Kind::None);
    editor().Redo();
    ASSERT_EQ(editor().EditedLevel(), before);
    // The pinch zooms about cell (6,0) and not about the middle of the view, so the camera has
    // moved too.
    EXPECT_NE(camera().gameObject().position(), at);
    // Neither the fingers' moves nor the first one left alone draws.
    Input::SetGesture(true, between.x - 200, between.y);
    MoveTo({8, 0});
    Input::SetGesture(false, 0, 0);
    // The gesture has ended, but the pointer was never let go, so this is still the same press and
    // draws nothing.
    MoveTo({10, 0});
    Release();
    EXPECT_EQ(editor().EditedLevel(), before);

    // With the camera tool, a press on the fence that became a pinch opens no count panel.
    surface().SetActiveElement(0);
    Press({9, 0});
    Input::SetGesture(true, between.x, between.y);
    Step();
    Input::SetGesture(false, 0, 0);
    // Only this release ends the spoiled press. The tap below is a new one and has its normal
    // effect.
    Release();
    Step();
    EXPECT_FALSE(Shown("FenceInputPanel"));
    Tap({9, 0});
    EXPECT_TRUE(Shown("FenceInputPanel")) << "the next press is a tap again";
}

TEST_F(EditorInputTest, AHeldZoomButtonStepsTheSizeAFrameUpToItsBound) {
    const float closest = camera().orthographicSize;
    auto* out = Find("ZoomOutButton")->GetComponent<engine::ui::Button>();
    // The button is held until OnPointerUp, and each frame in between adds one kZoomStep: three
    // frames give closest + 3 * kZoomStep.
    out->OnPointerDown({});
    Step(3);
    EXPECT_NEAR(camera().orthographicSize, closest + 3 * CameraInEditorMode::kZoomStep, 1e-4);
    // Many more frames than the way to the bound needs, so the size must have stopped there.
    Step(1000);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 3 * closest);
    out->OnPointerUp();
    // At the closest zoom, zoom-in changes nothing, not even the view's place.
    view().isZoomingIn = false;
    // Put straight to the closest size, so that the zoom-in button starts right at its bound.
    camera().orthographicSize = closest;
    const engine::Vec3 at = camera().gameObject().position();
    auto* in = Find("ZoomInButton")->GetComponent<engine::ui::Button>();
    in->OnPointerDown({});
    Step(5);
    in->OnPointerUp();
    EXPECT_FLOAT_EQ(camera().orthographicSize, closest);
    EXPECT_EQ(camera().gameObject().position(), at);
}

TEST_F(EditorInputTest, ADragWithTheCameraToolKeepsThePressedPointUnderThePointer) {
    surface().SetActiveElement(0);
    const engine::Vec2 from{900, 500}, to{1300, 300};
    const engine::Vec2 pressed = WorldUnder(from);
    PointAt(from, true);
    // The drag goes through a point halfway, one frame each, so the errors of single steps would
    // add up in the final check.
    PointAt({1100, 400}, true);
    PointAt(to, true);
    EXPECT_NEAR(WorldUnder(to).x, pressed.x, 1e-3);
    EXPECT_NEAR(WorldUnder(to).y, pressed.y, 1e-3);
    PointAt(to, false);
    // A press that dragged is no tap.
    EXPECT_TRUE(editor().EditedLevel().IsEmpty());
}

TEST_F(EditorInputTest, WithAnElementSelectedTheLeftButtonDrawsAndTheRightOneMovesTheView) {
    surface().SetActiveElement(kGrass);
    const engine::Vec3 start = camera().gameObject().position();
    PointAt({900, 500}, true);
    PointAt({1200, 500}, true);
    PointAt({1200, 500}, false);
    EXPECT_EQ(camera().gameObject().position(), start);
    const size_t drawn = editor().EditedLevel().ElementCount();
    // The number of cells in 300 pixels depends on the zoom, so only a lower limit is checked:
    // more than three.
    EXPECT_GT(drawn, 3u);

    const engine::Vec2 from{600, 700}, to{300, 800};
    const engine::Vec2 pressed = WorldUnder(from);
    Input::SetPointer(from.x, from.y, false);
    // The right button is held while the left one stays up, so PointAt with held false drags the
    // view.
    Input::SetSecondaryPointer(true);
    Step();
    PointAt(to, false);
    Input::SetSecondaryPointer(false);
    Step();
    EXPECT_NEAR(WorldUnder(to).x, pressed.x, 1e-3);
    EXPECT_EQ(editor().EditedLevel().ElementCount(), drawn);
}

TEST_F(EditorInputTest, AFastDragLeavesNoGapsAndAQuickClickStillDraws) {
    surface().SetActiveElement(kGrass);
    Press({0, 0});
    MoveTo({9, 3});
    Release();
    // From (0,0) to (9,3) the longer side has nine steps, and the line takes one cell for each of
    // its ten columns.
    EXPECT_EQ(editor().EditedLevel().ElementCount(), 10u);
    // Pressed and let go between two frames.
    const engine::Vec2 p = ScreenOf({0, 5});
    Input::SetPointer(p.x, p.y, true);
    // No frame runs between press and release, so the surface never sees the button held and must
    // still draw the cell.
    Input::SetPointer(p.x, p.y, false);
    Step();
    EXPECT_EQ(editor().EditedLevel().KindAt({0, 5}), level::Kind::Grass);
}

TEST_F(EditorInputTest, APlayTestFollowsThePlayerAndReturnsToTheClosestZoom) {
    Stroke(kGrass, {{0, -1}, {3, -1}});
    // Out of view: the test brings the camera to it.
    editor().DrawCell({20, 10}, kPlayer);
    const float closest = camera().orthographicSize;
    // Begins at the widest zoom, so that the way back to the closest can be observed.
    camera().orthographicSize = 3 * closest;
    Click("TestButton");
    Step();
    // Two frames have passed, one of them inside Click, and the size has come in by a single
    // follow step.
    EXPECT_NEAR(camera().orthographicSize, 3 * closest - CameraInEditorMode::kFollowZoomStep, 1e-3);
    Step(400);
    EXPECT_LE(camera().orthographicSize, closest + 1e-3);
    const engine::Vec3 at = camera().gameObject().position();
    const engine::Vec3 player = world.FindObjectOfType<Player>()->position();
    // The tolerance is wider than elsewhere because the camera follows the player and need not sit
    // exactly on it.
    EXPECT_NEAR(at.x, player.x, 0.1);
    EXPECT_NEAR(at.y, player.y, 0.1);

    // Held, the look-around zooms out around the player to twice the closest size.
    PressKey(Key::WholeBoard);
    // PressKey would let the key go after one frame, so it is held by hand here. The 200 frames
    // are enough to reach twice the closest size, and as many bring it back after the release.
    Input::SetKey(Key::WholeBoard, true);
    Step(200);
    EXPECT_NEAR(camera().orthographicSize, 2 * closest, 1e-3);
    Input::SetKey(Key::WholeBoard, false);
    Step(200);
    EXPECT_NEAR(camera().orthographicSize, closest, 1e-3);
}

}  // namespace

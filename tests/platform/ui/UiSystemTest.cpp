#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

using engine::Input;
using engine::Object;
using engine::ui::Button;
using engine::ui::CreateButton;
using engine::ui::CreatePanel;

namespace {

// Writes every event of a button into a shared log as "name.event".
void Trace(Button* button, std::vector<std::string>& log) {
    // The name is captured by value because this local ends with the call. The log is captured by
    // reference so that all buttons append to one sequence.
    const std::string name = button->gameObject().name;
    button->onPointerDown.AddListener([&log, name] { log.push_back(name + ".down"); });
    button->onPointerUp.AddListener([&log, name] { log.push_back(name + ".up"); });
    button->onPointerExit.AddListener([&log, name] { log.push_back(name + ".exit"); });
    button->onClick.AddListener([&log, name] { log.push_back(name + ".click"); });
}

// Stands in for a cell of the board: the count shows how often the mouse reached a world object
// past the UI.
struct MouseOverCounter : engine::Component {
    int count = 0;
    void OnMouseOver() override { ++count; }
};

using Log = std::vector<std::string>;

class UiSystemTest : public UiFixture {
protected:
    Button* AddButton(Object* parent, const std::string& name, float x, float y, float w = 200,
                      float h = 100) {
        Button* button = CreateButton(parent, name, name, nullptr, Box(x, y, w, h));
        Trace(button, log);
        return button;
    }
    Log log;
};

TEST_F(UiSystemTest, LaterSiblingTakesThePressWhereTwoOverlap) {
    Button* first = AddButton(canvas, "A", 100, 100);
    AddButton(canvas, "B", 200, 100);
    // A spans x from 100 to 300 and B from 200 to 400, so 250 lies in both and only the sibling
    // order decides.
    Click(250, 150);
    EXPECT_EQ(log, (Log{"B.down", "B.up", "B.click"}));

    log.clear();
    first->gameObject().SetAsLastSibling();
    Click(250, 150);
    EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(UiSystemTest, ChildLiesOverItsParent) {
    Button* parent = AddButton(canvas, "Parent", 100, 100, 600, 400);
    // Children are placed in the parent's rect: this one is 50 px in from its top left.
    AddButton(&parent->gameObject(), "Child", 50, 50);
    // The child covers 150 to 350 by 150 to 250 on the canvas, so (200, 200) hits both and goes to
    // the child. (650, 450) is inside the parent alone.
    Click(200, 200);
    Click(650, 450);
    EXPECT_EQ(log, (Log{"Child.down", "Child.up", "Child.click", "Parent.down", "Parent.up",
                        "Parent.click"}));
}

TEST_F(UiSystemTest, PressOnALabelReachesItsButton) {
    Button* button = AddButton(canvas, "A", 100, 100);
    // Even a label that takes the pointer hands the press to the button it belongs to.
    button->gameObject().children()[0]->GetComponent<engine::ui::UiText>()->raycastTarget = true;
    Click(200, 150);
    EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(UiSystemTest, PanelAboveAButtonSwallowsThePress) {
    AddButton(canvas, "A", 100, 100);
    // Made without a box, the panel covers the button here. It has no handlers, yet being a
    // raycast target is enough to stop the press.
    CreatePanel(canvas, "LoadingPanel");
    Click(200, 150);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(world.pointerOverUi());
}

// A phone's least touch size: a finger beside a small button still presses it (the nearest of
// two), but never reaches one through a panel over it, and a press on a panel beside a button
// inside it reaches that button.
TEST_F(UiSystemTest, APressBesideASmallButtonTakesTheNearestWithinTheTouchSize) {
    struct TouchSize {
        ~TouchSize() { engine::ui::UiSystem::minimumTouchPx = 0; }
    } restore;
    AddButton(canvas, "A", 100, 100, 100, 30);
    AddButton(canvas, "B", 100, 140, 100, 30);
    Click(150, 95);  // 5 px above A: off every button while there is no touch size
    EXPECT_TRUE(log.empty());

    engine::ui::UiSystem::minimumTouchPx = 60;
    struct Case {
        float x, y;
        Log expected;
    };
    const Case cases[] = {
        {150, 95, {"A.down", "A.up", "A.click"}},   // above A, within its 60 px
        {150, 134, {"A.down", "A.up", "A.click"}},  // between the two, nearer A
        {150, 137, {"B.down", "B.up", "B.click"}},  // between the two, nearer B
        {150, 60, {}},                              // 40 px above A: too far
        {230, 115, {}},                             // beside A: it is wider than 60 already
    };
    for (const Case& c : cases) {
        log.clear();
        Click(c.x, c.y);
        EXPECT_EQ(log, c.expected) << c.x << "," << c.y;
    }

    Object* panel = CreatePanel(canvas, "Dialog", Box(400, 400, 600, 400));
    AddButton(panel, "Inside", 100, 100, 100, 30);
    AddButton(canvas, "Behind", 520, 380, 100, 30);
    log.clear();
    Click(550, 495);  // on the panel, 5 px above its button
    Click(570, 415);  // on the panel, 5 px below the button behind it
    EXPECT_EQ(log, (Log{"Inside.down", "Inside.up", "Inside.click"}));
}

TEST_F(UiSystemTest, InactiveAndNonTargetObjectsLetThePressThrough) {
    AddButton(canvas, "A", 100, 100);
    Object* hidden = CreatePanel(canvas, "Hidden");
    hidden->SetActive(false);
    Object* glass = CreatePanel(canvas, "Glass");
    glass->GetComponent<engine::ui::UiImage>()->raycastTarget = false;
    Click(200, 150);
    EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(UiSystemTest, PressOnTheUiNeverReachesTheBoard) {
    Object* cell = world.CreateObject("Soil");
    cell->AddComponent<engine::BoxCollider>();
    auto* board = cell->AddComponent<MouseOverCounter>();
    // The whole window looks onto the cell.
    world.screenToWorld = [](float, float) { return engine::Vec2{0, 0}; };
    CreatePanel(canvas, "ButtonsPanel", Box(0, 0, 400, 400));

    Press(100, 100);
    EXPECT_TRUE(world.pointerOverUi());
    EXPECT_EQ(board->count, 0);
    // Held after a press on the UI, the pointer stays the UI's even off it.
    MoveTo(1000, 800);
    EXPECT_TRUE(world.pointerOverUi());
    EXPECT_EQ(board->count, 0);

    // Two frames now run with the pointer off the panel, the release and the new press, and each
    // reaches the cell once.
    Release(1000, 800);
    Press(1000, 800);
    EXPECT_FALSE(world.pointerOverUi());
    EXPECT_EQ(board->count, 2);
}

TEST_F(UiSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    AddButton(canvas, "A", 100, 100);
    AddButton(canvas, "B", 400, 100);
    Press(200, 150);
    MoveTo(500, 150);
    // The release lands on B, which saw no press and so logs nothing. A still gets its up, to
    // match its down, but no click.
    Release(500, 150);
    EXPECT_EQ(log, (Log{"A.down", "A.exit", "A.up"}));
}

TEST_F(UiSystemTest, LeavingAHeldButtonFiresExitAndEndsThePressedLook) {
    Button* button = AddButton(canvas, "A", 100, 100);
    Press(200, 150);
    EXPECT_TRUE(button->IsPressed());
    // Still inside A, so no event. Of the two moves that follow, only the first fires exit, as the
    // pointer is already outside for the second.
    MoveTo(210, 160);
    MoveTo(900, 600);
    MoveTo(950, 600);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(log, (Log{"A.down", "A.exit"}));

    // Back over it, it looks pressed again and a release there still clicks.
    MoveTo(200, 150);
    EXPECT_TRUE(button->IsPressed());
    Release(200, 150);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(log, (Log{"A.down", "A.exit", "A.up", "A.click"}));
}

TEST_F(UiSystemTest, NonInteractableButtonDoesNotClickAndBlocksWhatIsBelow) {
    AddButton(canvas, "Below", 100, 100);
    // Same box as Below and later in order, so it is the one hit. An empty log means that neither
    // button reacted.
    Button* top = AddButton(canvas, "Top", 100, 100);
    top->interactable = false;
    Click(200, 150);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(world.pointerOverUi());
}

TEST_F(UiSystemTest, ButtonDisabledWhileHeldStillGetsItsPointerUp) {
    Button* button = AddButton(canvas, "A", 100, 100);
    Press(200, 150);
    button->interactable = false;
    Release(200, 150);
    // The up is delivered so that a listener that started something on down can end it; only the
    // click is withheld.
    EXPECT_EQ(log, (Log{"A.down", "A.up"}));
}

TEST_F(UiSystemTest, TapBetweenTwoFramesClicks) {
    AddButton(canvas, "A", 100, 100);
    // Both changes arrive before a single Step, so a system that looked only at the final pointer
    // state would miss the tap.
    Input::SetPointer(200, 150, true);
    Input::SetPointer(200, 150, false);
    world.Step();
    EXPECT_EQ(log, (Log{"A.down", "A.up", "A.click"}));
}

TEST_F(UiSystemTest, DestroyedCanvasNoLongerHoldsThePointer) {
    CreatePanel(canvas, "Panel");
    // Hovering without a press is enough to make the pointer the UI's.
    Input::SetPointer(100, 100, false);
    world.Step();
    EXPECT_TRUE(world.pointerOverUi());
    world.Destroy(canvas);
    // The flag is checked after another frame has run without the canvas.
    world.Step();
    EXPECT_FALSE(world.pointerOverUi());
}

}  // namespace

/*
 * Loads small text boards in the different game modes and checks what the canvas shows: counters,
 * hearts, layouts of move buttons and floating texts. A test loads a board and steps at least one
 * frame before it looks, because the HUD comes into being during that frame. Objects are then
 * found by name under the canvas, and nested ones by walking down from there. State is changed
 * through the gameplay manager or by firing a button's events, and the result is read from labels,
 * active flags or the player's button speeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/CameraController.h"
#include "board/Player.h"
#include "gameplay/ButtonsType.h"
#include "gameplay/FloatingText.h"
#include "gameplay/FloatingTextController.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "support/BoardFixture.h"

namespace {

class HudTest : public BoardFixture {
protected:
    // A child of the canvas by name, active or not.
    engine::Object* Hud(const std::string& name) const {
        // A scene with a canvas has to be loaded first, since the result is used unchecked. The
        // search covers direct children only; deeper objects are reached by calling Child on what
        // is found here.
        engine::Object* canvas = engine::World::Current().Find("Canvas");
        for (auto* child : canvas->children())
            if (child->name == name && !child->IsDestroyed()) return child;
        return nullptr;
    }
    std::string TextOf(const std::string& name) const {
        engine::Object* o = Hud(name);
        // A missing label gives a text that no counter shows, so a comparison fails with a
        // readable value instead of dereferencing null.
        if (!o) return "<none>";
        return o->GetComponentInChildren<engine::ui::UiText>()->text;
    }
    static engine::Object* Child(engine::Object* parent, const std::string& name) {
        // Direct children only, whether active or not, so a hidden button layout can be found as
        // well as the visible one.
        for (auto* child : parent->children())
            if (child->name == name) return child;
        return nullptr;
    }
    engine::ui::Button* MoveButton(const std::string& group, const std::string& direction) {
        // Walks panel, then layout, then direction. None of these lookups is checked, so all three
        // must exist, though the layout may be hidden.
        return Child(Child(Hud("ButtonsPanel"), group), direction)
            ->GetComponent<engine::ui::Button>();
    }
};

// The two diamonds matter: the time challenge takes its counter from the board and has to show 2
// here.
const char* kBoard = "map\n#######\n#P * *#\n#######\n";

TEST_F(HudTest, EachModeBuildsItsHud) {
    // The counter, the pause button and the move panel are expected in all three modes; the time
    // text and the hearts belong to the classic mode alone.
    const struct {
        const char* mode;
        bool timeText, hearts;
    } cases[] = {{"classic", true, true}, {"time", false, false}, {"player", false, false}};
    for (const auto& c : cases) {
        Load(std::string("mode ") + c.mode + "\n" + kBoard);
        Step(1);
        for (const char* name : {"ButtonsPanel", "PauseButton", "HowMuchToCollectText"})
            EXPECT_NE(Hud(name), nullptr) << c.mode << " " << name;
        EXPECT_EQ(Hud("TimeText") != nullptr, c.timeText) << c.mode;
        EXPECT_EQ(Hud("ExtraLiveHolder") != nullptr, c.hearts) << c.mode;
    }
    Load(std::string("mode editor\n") + kBoard);
    Step(1);
    EXPECT_EQ(Hud("ButtonsPanel"), nullptr) << "the editor's play-test makes its own HUD";
}

TEST_F(HudTest, DiamondsLeftCountsTheGoalDownToZeroOrTheTimeChallengeBoard) {
    // The goal of 3 exceeds the two diamonds on the board, so a counter that took its number from
    // the board would show 2 and fail.
    Load(std::string("goal 3\n") + kBoard);
    Step(1);
    EXPECT_EQ(TextOf("HowMuchToCollectText"), "3");
    // The count is set directly, without collecting anything. The label follows on the next frame:
    // 3 - 2 gives 1, and later 3 - 5 would be -2 but has to show as 0.
    gm()->diamondsCollected = 2;
    Step(1);
    EXPECT_EQ(TextOf("HowMuchToCollectText"), "1");
    gm()->diamondsCollected = 5;
    Step(1);
    EXPECT_EQ(TextOf("HowMuchToCollectText"), "0") << "never below zero";

    // The time challenge counts the diamonds still on the board, whatever the goal.
    Load(std::string("mode time\ngoal 9\n") + kBoard);
    // With a goal of 9 and two diamonds lying on the board, the expected 2 can come only from the
    // board.
    Step(1);
    EXPECT_EQ(TextOf("HowMuchToCollectText"), "2");
}

TEST_F(HudTest, PlayTimeShowsMinutesSecondsAndTenths) {
    Load(kBoard);
    Step(1);
    // The first frame's time lies before the HUD exists; 61 s later the counter has run on.
    const float start = gm()->TimeElapsedClassic();
    // A frame is 0.025 s, so 40 frames make a second and 61 seconds take 2440 frames.
    Step(40 * 61);
    // A float sum of 2440 frames drifts by a few thousandths.
    EXPECT_NEAR(gm()->TimeElapsedClassic() - start, 61, 0.01);
    EXPECT_EQ(TextOf("TimeText"), gm()->FloatToTime(gm()->TimeElapsedClassic(), "0:00.0"));
    // Only minutes and whole seconds are compared with a fixed text; the tenths depend on the time
    // already counted at the start.
    EXPECT_EQ(TextOf("TimeText").substr(0, 4), "1:01");
}

TEST_F(HudTest, TheStoredControlsTypeShowsOneLayoutOrNone) {
    // The row with -1 has to stay first: later rows store a value that this loop never clears. It
    // expects the same layout as a stored 0, while 3 and -5 name no layout and leave all three
    // hidden.
    const struct {
        int stored;  // -1: never stored
        bool console, left, right;
    } cases[] = {
        {-1, true, false, false}, {0, true, false, false},  {1, false, true, false},
        {2, false, false, true},  {3, false, false, false}, {-5, false, false, false},
    };
    // Without a touch every layout stays hidden whatever is stored, and the rows that expect a
    // visible one would fail.
    engine::Input::NoteTouch();
    for (const auto& c : cases) {
        Load(kBoard);
        if (c.stored != -1) PlayerPrefsManager::SetControlsType(c.stored);
        // The choice is read when the move buttons are made: in the next play.
        Load(kBoard);
        Step(1);
        engine::Object* panel = Hud("ButtonsPanel");
        EXPECT_EQ(Child(panel, "ButtonsTypeConsole")->activeSelf(), c.console) << c.stored;
        EXPECT_EQ(Child(panel, "ButtonsTypeLeft")->activeSelf(), c.left) << c.stored;
        EXPECT_EQ(Child(panel, "ButtonsTypeRight")->activeSelf(), c.right) << c.stored;
    }
}

TEST_F(HudTest, MoveButtonsShowOnlyOnceATouchHasBeenSeen) {
    // Type 1 is the left layout, so the checks after the touch can tell the chosen layout from the
    // default one. The checks before it need an input state in which no touch has been noted yet.
    PlayerPrefsManager::SetControlsType(1);
    Load(kBoard);
    Step(2);
    engine::Object* panel = Hud("ButtonsPanel");
    ASSERT_NE(panel, nullptr) << "the panel and its layouts exist on a desktop too";
    for (const char* group : {"ButtonsTypeConsole", "ButtonsTypeLeft", "ButtonsTypeRight"})
        EXPECT_FALSE(Child(panel, group)->activeSelf()) << group << " over the board on a desktop";
    // The first touch, in the middle of the play, brings the chosen layout and only it.
    engine::Input::NoteTouch();
    Step(1);
    EXPECT_FALSE(Child(panel, "ButtonsTypeConsole")->activeSelf());
    EXPECT_TRUE(Child(panel, "ButtonsTypeLeft")->activeSelf());
    EXPECT_FALSE(Child(panel, "ButtonsTypeRight")->activeSelf());
    // Touch stays known for the next play, which shows the buttons from its start.
    Load(kBoard);
    Step(1);
    EXPECT_TRUE(Child(Hud("ButtonsPanel"), "ButtonsTypeLeft")->activeSelf());
}

TEST_F(HudTest, TheWholeBoardButtonShowsTheBoardWhileItIsHeld) {
    for (const char* mode : {"classic", "time", "player"}) {
        Load(std::string("mode ") + mode + "\n" + kBoard);
        Step(1);
        engine::Object* button = Hud("WholeBoardButton");
        ASSERT_NE(button, nullptr) << mode;
        // The camera is looked up again after each load, so that the flag is read from the scene
        // now playing.
        auto* camera = engine::FindObjectOfType<CameraController>();
        // Firing the event directly bypasses any hit testing; what is checked is the link from the
        // button to the camera's flag, set on down and cleared on up.
        button->GetComponent<engine::ui::Button>()->onPointerDown.Invoke();
        EXPECT_TRUE(camera->wholeBoardButtonHeld) << mode;
        button->GetComponent<engine::ui::Button>()->onPointerUp.Invoke();
        EXPECT_FALSE(camera->wholeBoardButtonHeld) << mode;
    }
}

TEST_F(HudTest, MoveButtonsHoldAndReleaseLikeTheKeys) {
    for (const char* group : {"ButtonsTypeConsole", "ButtonsTypeLeft", "ButtonsTypeRight"}) {
        Load(kBoard);
        Step(1);
        engine::ui::Button* left = MoveButton(group, "Left");
        engine::ui::Button* right = MoveButton(group, "Right");
        // The events are fired directly, so the layouts that are not on show are exercised too.
        // The last press wins: left gives -1, right then gives 1, and releasing left must not
        // clear the value that now belongs to right. Only releasing right brings it to 0.
        left->onPointerDown.Invoke();
        EXPECT_EQ(player()->horizontalSpeedButton, -1) << group;
        right->onPointerDown.Invoke();
        left->onPointerUp.Invoke();
        EXPECT_EQ(player()->horizontalSpeedButton, 1) << "releasing left keeps right";
        right->onPointerUp.Invoke();
        EXPECT_EQ(player()->horizontalSpeedButton, 0) << group;
        // The vertical axis follows the same rule with up as 1 and down as -1: after up and then
        // down, releasing up leaves -1.
        MoveButton(group, "Up")->onPointerDown.Invoke();
        EXPECT_EQ(player()->verticalSpeedButton, 1) << group;
        MoveButton(group, "Down")->onPointerDown.Invoke();
        EXPECT_EQ(player()->verticalSpeedButton, -1) << group;
        MoveButton(group, "Up")->onPointerUp.Invoke();
        EXPECT_EQ(player()->verticalSpeedButton, -1) << "releasing up keeps down";
        MoveButton(group, "Down")->onPointerUp.Invoke();
        EXPECT_EQ(player()->verticalSpeedButton, 0) << group;
    }
}

// With two lives, hearts 1 and 2 are active and heart 3 is not. Four lives are more than the three
// hearts can show, and that row expects none of them.
TEST_F(HudTest, HeartsShowTheExtraLivesLeftUpToThree) {
    const struct {
        int lives;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};
    for (const auto& c : cases) {
        Load("lives " + std::to_string(c.lives) + "\n" + kBoard);
        Step(1);
        engine::Object* holder = Hud("ExtraLiveHolder");
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Child(holder, "Heart" + std::to_string(i))->activeSelf(), i <= c.shown)
                << c.lives << " lives, heart " << i;
    }
    Load(std::string("lives 2\n") + kBoard);
    Step(1);
    gm()->RemoveExtraLive();
    // The hearts follow the count within a tenth of a second.
    Step(4);
    engine::Object* holder = Hud("ExtraLiveHolder");
    EXPECT_TRUE(Child(holder, "Heart1")->activeSelf());
    EXPECT_FALSE(Child(holder, "Heart2")->activeSelf());
}

TEST_F(HudTest, AFloatingTextShowsOnTheCanvasForItsTimeThenGoes) {
    Load(kBoard);
    Step(1);
    FloatingTextController::CreateFloatingText("TIME BONUS: +12", {50, 50, 0},
                                               engine::Color::FromBytes(0, 255, 0, 255));
    engine::Object* popup = Hud("PopupTextParent");
    ASSERT_NE(popup, nullptr);
    auto* floating = popup->GetComponent<FloatingText>();
    EXPECT_EQ(floating->damageText->text, "TIME BONUS: +12");
    // The bytes 255 and 0 become exactly 1 and 0 as colour parts, so plain equality is enough.
    EXPECT_EQ(floating->damageText->color.g, 1);
    EXPECT_EQ(floating->damageText->color.r, 0);
    // Adding a half rounds to the nearest frame. A duration of 1 s gives 40.5 and so 40, where
    // plain truncation could lose a frame to a quotient just under 40.
    const int frames = int(floating->duration / 0.025f + 0.5f);
    // One frame short of its time the text must still be there; two frames later, one past the
    // end, it must be gone. The spare frame absorbs rounding in the summed time.
    Step(frames - 1);
    EXPECT_NE(Hud("PopupTextParent"), nullptr);
    Step(2);
    EXPECT_EQ(Hud("PopupTextParent"), nullptr);
}

TEST_F(HudTest, PopupsInQuickSuccessionStackALineApart) {
    Load(kBoard);
    Step(1);
    const engine::Color green = engine::Color::FromBytes(0, 255, 0, 255);
    for (const char* text : {"+1", "+1", "+1"}) {
        // All three texts start from the same position, so without stacking they would overlap
        // almost completely.
        FloatingTextController::CreateFloatingText(text, {}, green);
        Step(4);  // a tenth of a second: far less than a line of rise
    }
    std::vector<FloatingText*> popups = world().FindObjectsOfType<FloatingText>();
    ASSERT_EQ(popups.size(), 3u);
    // The order in which the world returns the texts is not relied on; sorting by height makes
    // neighbours in the list neighbours on screen.
    std::sort(popups.begin(), popups.end(), [](const FloatingText* a, const FloatingText* b) {
        return a->CurrentY() < b->CurrentY();
    });
    // One line is the font size times the line height factor. The 0.01 taken off below allows for
    // float rounding in the heights.
    const float line = popups[0]->damageText->fontSize * engine::ui::UiText::kLineHeight;
    EXPECT_GE(popups[1]->CurrentY() - popups[0]->CurrentY(), line - 0.01f);
    EXPECT_GE(popups[2]->CurrentY() - popups[1]->CurrentY(), line - 0.01f);
}

}  // namespace

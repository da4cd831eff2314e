/*
 * Checks a slider's value rules, its change events and how it follows the pointer, on a track from
 * 0 to 10. Each test starts at 5 with no recorded changes, then drives the slider through its
 * setters, its public fields or pointer helpers that each run a frame. The results are read back
 * from the value, the handle and fill rects, and the list the listener fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

using engine::ui::Slider;

namespace {

class SliderTest : public UiFixture {
protected:
    // The listener is added after creation, so the starting 5 is not in `changes`.
    SliderTest() {
        slider = engine::ui::CreateSlider(canvas, "Volume", 0, 10, 5, Box(100, 100, 1000, 40));
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedWhenWhole) {
    const struct {
        bool whole;
        float set, expected;
    } cases[] = {
        {false, -5, 0},    {false, 15, 10},  {false, 3.3f, 3.3f}, {true, 3.3f, 3},
        {true, 3.6f, 4},   {true, 2.5f, 2},  {true, 3.5f, 4},  // halves go to the even number
        {true, 12.4f, 10}, {true, -0.4f, 0},
    };
    for (const auto& c : cases) {
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set << (c.whole ? " whole" : "");
    }
}

// From 5, the first 7 fires and the repeat does not. 70 clamps to 10 and fires; 99 clamps to the
// same 10 and stays silent.
TEST_F(SliderTest, TellsOnlyRealChanges) {
    slider->SetValue(7);
    slider->SetValue(7);
    slider->SetValue(70);
    slider->SetValue(99);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(changes, (std::vector<float>{7, 10}));
}

TEST_F(SliderTest, NewBoundsPullTheValueIn) {
    slider->maxValue = 4;
    // The bound is a plain field, so the frame pulls 5 down to 4 and tells listeners once.
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_EQ(changes, (std::vector<float>{4}));
}

TEST_F(SliderTest, PointerDragsTheValueAndTheHandle) {
    slider->wholeNumbers = true;
    Press(350, 120);                      // a quarter across
    EXPECT_FLOAT_EQ(slider->value(), 2);  // 2.5 rounds to even
    MoveTo(853, 120);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // 8 of 10 puts the fill's end and both handle anchors at 0.8.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.8f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.8f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.8f);
    MoveTo(5000, 900);  // far off the slider it still follows, clamped
    EXPECT_FLOAT_EQ(slider->value(), 10);
    MoveTo(-100, 120);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Release(-100, 120);
    // The button is up by now, so this move only hovers over the track.
    MoveTo(600, 120);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(changes, (std::vector<float>{2, 8, 10, 0}));
}

TEST_F(SliderTest, TheHandleStaysOnTheTrackAndUnderThePointer) {
    const auto handle = [this] { return slider->handleRect->Rect(); };
    for (const float value : {0.f, 10.f}) {
        slider->SetValue(value);
        EXPECT_GE(handle().x, 100) << value;
        EXPECT_LE(handle().x + handle().w, 1100) << value;
    }
    // Pressed anywhere along it, the handle comes to the pointer, up to the ends.
    for (const float x : {130.f, 600.f, 1080.f, 1099.f}) {
        // The centre stays 20 px inside either end: 600 gives 600, but 1099 gives 1080.
        Press(x, 120);
        EXPECT_NEAR(handle().x + handle().w / 2, std::clamp(x, 120.f, 1080.f), 0.01f) << x;
        Release(x, 120);
    }
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    Press(1000, 120);
    MoveTo(1050, 120);
    Release(1050, 120);
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingRenderBackend.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollHints.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiImage.h"

using engine::Input;
using engine::ui::ScrollList;
using Kind = RecordingRenderBackend::Kind;

namespace {

// The fixture's list of ten items: 700 units of scrolling.
class ScrollListTest : public UiFixture {
protected:
    ScrollListTest() { list = TenItemList(clicks); }
    void Wheel(float notches, float x = 300, float y = 250) {
        Input::SetPointer(x, y, false);
        Input::AddWheel(notches);
        world.Step();
    }

    ScrollList* list = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ScrollListTest, WheelScrollsWithinTheContent) {
    // Content of 1000 less a viewport of 300.
    EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 700);
    Wheel(-1);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 80);
    Wheel(-100);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 700);
    // A notch is 80 units and a positive one goes back towards the start: 700 - 160 = 540.
    Wheel(2);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 540);
    Wheel(100);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    // Away from the list the wheel does nothing to it.
    Wheel(-1, 1000, 900);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(ScrollListTest, DragStartedOnAnItemMovesTheContentAndDoesNotClick) {
    // Window y 350 is 250 into the list, which is Item2. The content follows the pointer, so 200
    // px up gives an offset of 200, and the far moves stop at the ends.
    Press(300, 350);
    MoveTo(300, 150);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200);
    MoveTo(300, -2000);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 700);
    MoveTo(300, 3000);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    Release(300, 3000);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollListTest, ItemLosesThePressOnceTheListIsDragged) {
    std::vector<std::string> events;
    auto* item = list->content->gameObject().children()[2]->GetComponent<engine::ui::Button>();
    item->onPointerUp.AddListener([&] { events.push_back("up"); });
    Press(300, 350);
    // 20 px up: the list takes the drag, and the item under the pointer is still Item2.
    MoveTo(300, 330);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 20);
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
    EXPECT_FALSE(item->IsPressed());
    Release(300, 330);
    // The up event came when the list took over; the release must not send a second one.
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollListTest, SmallMovementStillClicksTheItem) {
    Press(300, 350);
    // Five pixels up is too little to start a drag, so the press stays with the item.
    MoveTo(303, 345);
    Release(303, 345);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item2"}));
}

TEST_F(ScrollListTest, ItemsOutsideTheViewportCannotBePressed) {
    // Item5 lies at window y 600..700, below the viewport's bottom at 400.
    Click(300, 650);
    EXPECT_TRUE(clicks.empty());
    // An item cut off by the viewport does not count as UI under the pointer either.
    EXPECT_FALSE(world.pointerOverUi());

    list->SetScrollOffset(400);
    // y 250 is 150 into the viewport; with the offset of 400 that is 550, inside Item5 at
    // 500..600.
    Click(300, 250);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item5"}));
}

TEST_F(ScrollListTest, ShrinkingContentPullsTheOffsetBack) {
    list->SetScrollOffset(700);
    list->content->sizeDelta.y = 500;
    world.Step();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200);
    // Content shorter than the viewport gives a limit of 0, not -200, and the wheel then has
    // nowhere to go.
    list->content->sizeDelta.y = 100;
    world.Step();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    Wheel(-3);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(ScrollListTest, ChildrenAreDrawnClippedToTheViewport) {
    RecordingRenderBackend renderer;
    ui->Draw(renderer);
    // A clip, at least one drawing and the clearing; this also guards front() and back() below.
    ASSERT_GE(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls.front().kind, Kind::Clip);
    EXPECT_FLOAT_EQ(renderer.calls.front().rect.x, 100);
    EXPECT_FLOAT_EQ(renderer.calls.front().rect.y, 100);
    EXPECT_FLOAT_EQ(renderer.calls.front().rect.w, 400);
    EXPECT_FLOAT_EQ(renderer.calls.front().rect.h, 300);
    EXPECT_EQ(renderer.calls.back().kind, Kind::ClearClip);
}

TEST_F(ScrollListTest, NestedListClipsToBothAndRestoresTheOuterClip) {
    auto* inner = engine::ui::CreateScrollList(&list->content->gameObject(), "Inner", 50,
                                               Box(300, 200, 400, 200));
    engine::ui::CreatePanel(&inner->content->gameObject(), "Cell");
    RecordingRenderBackend renderer;
    ui->Draw(renderer);
    const auto clips = renderer.Of(Kind::Clip);
    // Outer, inner, then outer again: a new clip replaces the last one, so it has to be set anew
    // after the inner list.
    ASSERT_EQ(clips.size(), 3u);
    // Inner viewport: (400, 300) 400 x 200, cut by the outer one at x 500 and y 400.
    EXPECT_FLOAT_EQ(clips[1].rect.x, 400);
    EXPECT_FLOAT_EQ(clips[1].rect.w, 100);
    EXPECT_FLOAT_EQ(clips[1].rect.h, 100);
    EXPECT_FLOAT_EQ(clips[2].rect.w, 400);  // the outer clip again
}

TEST_F(ScrollListTest, ListScrolledOutOfSightDrawsNoneOfItsChildren) {
    // An empty clip rect would clear clipping; the list must draw nothing instead.
    auto* hidden = engine::ui::CreateScrollList(canvas, "Off", 50, Box(3000, 100, 400, 300));
    engine::ui::CreatePanel(&hidden->content->gameObject(), "Cell", engine::ui::Layout::Stretch(),
                            {0.5f, 0, 0, 1});
    RecordingRenderBackend renderer;
    ui->Draw(renderer);
    // The red of 0.5 marks the Cell, so no other fill on this canvas may use it.
    for (const auto& fill : renderer.Of(Kind::Fill)) EXPECT_NE(fill.color.r, 0.5f);
}

// The hints' fills: the bar along the right edge (x 488) and the fade bands, which take the
// list's background (here a plain red, so they are told from the items) and are thinner than
// the list's own fill.
struct Hints {
    std::vector<engine::RectF> bar, fade;
};
Hints DrawnHints(engine::ui::UiSystem& ui) {
    RecordingRenderBackend renderer;
    ui.Draw(renderer);
    Hints hints;
    for (const auto& fill : renderer.Of(Kind::Fill)) {
        if (fill.rect.x == 500 - engine::ui::ScrollHints::kBarWidth) hints.bar.push_back(fill.rect);
        if (fill.color.r == 1 && fill.color.g == 0 && fill.rect.h < 300)
            hints.fade.push_back(fill.rect);
    }
    return hints;
}

TEST_F(ScrollListTest, HintsShowWhereTheListGoesOn) {
    list->gameObject().AddComponent<engine::ui::UiImage>()->color = {1, 0, 0, 1};
    // At the top: the bar with its thumb at the top, a fade only at the bottom edge.
    Hints hints = DrawnHints(*ui);
    ASSERT_EQ(hints.bar.size(), 2u);  // the track, then the thumb
    EXPECT_FLOAT_EQ(hints.bar[0].h, 300);
    EXPECT_FLOAT_EQ(hints.bar[1].y, 100);
    EXPECT_FLOAT_EQ(hints.bar[1].h, 300 * 300 / 1000.f);
    ASSERT_FALSE(hints.fade.empty());
    for (const auto& band : hints.fade) EXPECT_GE(band.y, 400 - 40.f - 1);

    // In the middle both edges fade; at the end only the top one, and the thumb is at the bottom.
    list->SetScrollOffset(350);
    hints = DrawnHints(*ui);
    EXPECT_TRUE(std::any_of(hints.fade.begin(), hints.fade.end(),
                            [](const engine::RectF& r) { return r.y < 140; }));
    EXPECT_TRUE(std::any_of(hints.fade.begin(), hints.fade.end(),
                            [](const engine::RectF& r) { return r.y > 360; }));
    list->SetScrollOffset(700);
    hints = DrawnHints(*ui);
    for (const auto& band : hints.fade) EXPECT_LT(band.y, 140);
    ASSERT_EQ(hints.bar.size(), 2u);
    EXPECT_FLOAT_EQ(hints.bar[1].y + hints.bar[1].h, 400);

    // Content that fits shows none of it.
    list->content->sizeDelta.y = 200;
    world.Step();
    hints = DrawnHints(*ui);
    EXPECT_TRUE(hints.bar.empty());
    EXPECT_TRUE(hints.fade.empty());
}

}  // namespace

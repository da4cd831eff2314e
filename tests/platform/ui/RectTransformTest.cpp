/*
 * Checks the arithmetic that turns anchors, pivot, position and size into window pixels. The first
 * test places single transforms in a given parent, the second checks the canvas scale alone, and
 * the last runs both together through a small tree of objects. Anchors and positions count y
 * upwards from the bottom, while the resulting rectangles count it downwards from the top.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::RectF;
using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::RectTransform;

namespace {

void ExpectRect(const RectF& actual, const RectF& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

struct PlacementCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    RectF expected;
};

// Sizes and positions are in reference units and are halved here. The centred box is 50 x 30 px
// around the parent's centre (300, 150), so it starts at (275, 135). Moving it by (40, 20) adds 20
// px to x and takes 10 px from y. With stretched anchors the size is added to the anchored span:
// 400 - 20 = 380 wide.
TEST(RectTransformTest, PlacesByAnchorsPivotPositionAndSize) {
    // Parent: 400 x 200 pixels at (100, 50); half a pixel per reference unit.
    const RectF parent{100, 50, 400, 200};
    const PlacementCase cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 60},
         {275, 135, 50, 30}},
        {"moved right and up",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {100, 60},
         {295, 125, 50, 30}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 60}, {100, 220, 50, 30}},
        {"top right corner, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {100, 60},
         {450, 50, 50, 30}},
        {"stretch with 20 unit margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {110, 60, 380, 180}},
        {"top strip 40 units tall", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {100, 50, 400, 20}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 50, 200, 200}},
        {"negative size shrinks to nothing",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-10, -10},
         {300, 150, 0, 0}},
    };
    for (const auto& c : cases) {
        // ExpectRect reports its own lines on failure, so the trace is what names the case.
        SCOPED_TRACE(c.what);
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        ExpectRect(rt.PlaceIn(parent, 0.5f), c.expected);
    }
}

// The scale is the smaller of width / 1920 and height / 1080. For 1440 x 1080 these are 0.75 and
// 1, so 0.75 is taken.
TEST(CanvasTest, ScaleFitsTheReferenceScreenInTheWindow) {
    struct Case {
        float width, height, scale;
    } cases[] = {
        {1920, 1080, 1},     {960, 540, 0.5f}, {2560, 1080, 1},  // wide: height decides
        {1440, 1080, 0.75f},                                     // 4:3: width decides
        {3840, 2160, 2},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Canvas::ScaleFor(c.width, c.height), c.scale);
}

class NestedRectTest : public UiFixture {};

TEST_F(NestedRectTest, ChildrenFollowTheirParentAndTheWindow) {
    engine::Camera::SetViewport(960, 540);
    engine::Object* panel =
        engine::ui::CreateUiObject(canvas, "Panel", engine::ui::Layout::Stretch(100));
    // The box is measured from the top left of its parent, with y downwards.
    engine::Object* item = engine::ui::CreateUiObject(panel, "Item", Box(10, 20, 200, 100));
    // Scale 0.5: the panel is 50 px in from each edge; the item 5, 10 px into it.
    ExpectRect(panel->GetComponent<RectTransform>()->Rect(), {50, 50, 860, 440});
    ExpectRect(item->GetComponent<RectTransform>()->Rect(), {55, 60, 100, 50});

    // A wider window keeps the height's scale, and the stretched panel takes the extra width.
    engine::Camera::SetViewport(2560, 1080);
    // No world step follows the resize, so Rect() has to answer for the new viewport by itself.
    ExpectRect(panel->GetComponent<RectTransform>()->Rect(), {100, 100, 2360, 880});
}

}  // namespace

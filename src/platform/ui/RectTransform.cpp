/*
 * Resolves anchored layout into window pixels. Rect recurses up through the ancestors that have a
 * RectTransform, starting from the window's rect at the top, and PlaceIn applies one level of
 * anchors on the way back. No result is stored, so a changed field shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {
namespace {

const RectTransform* ParentRectTransform(const Object& object) {
    for (const Object* o = object.parent(); o; o = o->parent())
        if (const auto* rt = o->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

}  // namespace

RectF RectTransform::PlaceIn(const RectF& parent, float scale) const {
    // Worked out y up from the parent's bottom left, then turned into window pixels.
    const float spanX = (anchorMax.x - anchorMin.x) * parent.w;
    const float spanY = (anchorMax.y - anchorMin.y) * parent.h;
    // A negative sizeDelta insets the rect from its anchors' span; one larger than the span gives
    // zero, not a negative size.
    const float width = std::max(0.f, spanX + sizeDelta.x * scale);
    const float height = std::max(0.f, spanY + sizeDelta.y * scale);
    const float pivotX = anchorMin.x * parent.w + spanX * pivot.x + anchoredPosition.x * scale;
    const float pivotY = anchorMin.y * parent.h + spanY * pivot.y + anchoredPosition.y * scale;
    const float left = pivotX - pivot.x * width;
    const float bottom = pivotY - pivot.y * height;
    // With a parent 200 high at y 0, default anchors, pivot and size, scale 1 and
    // anchoredPosition.y 20, pivotY is 120 and bottom 70, so y is 200 - 170 = 30.
    return {parent.x + left, parent.y + parent.h - (bottom + height), width, height};
}

RectF RectTransform::Rect() const {
    const RectTransform* parent = ParentRectTransform(gameObject());
    return PlaceIn(parent ? parent->Rect() : Canvas::WindowRect(), ScaleFactor());
}

float RectTransform::ScaleFactor() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : Canvas::WindowScale();
}

RectF Intersect(const RectF& a, const RectF& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Rects that are apart would give a negative size here.
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace engine::ui

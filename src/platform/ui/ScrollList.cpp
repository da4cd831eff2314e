/*
 * Scrolls a list by moving its content's anchoredPosition.y, which is itself the scroll offset, in
 * reference units. Wheel, drag and ScrollIntoView all go through SetScrollOffset, which keeps the
 * offset between 0 and MaxScrollOffset. Rects and pointer positions are window pixels, so their
 * distances are divided by the scale before they change the offset.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace engine::ui {

float ScrollList::ScrollOffset() const {
    const RectTransform* rt = content.get();
    return rt ? rt->anchoredPosition.y : 0;
}

void ScrollList::SetScrollOffset(float offset) {
    if (RectTransform* rt = content.get())
        rt->anchoredPosition.y = std::clamp(offset, 0.f, MaxScrollOffset());
}

float ScrollList::MaxScrollOffset() const {
    const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
    const RectTransform* rt = content.get();
    if (!viewport || !rt) return 0;
    const float scale = viewport->ScaleFactor();
    if (scale <= 0) return 0;
    // Content 900 pixels high in a 600 pixel viewport at scale 1.5 can scroll 200 units.
    return std::max(0.f, (rt->Rect().h - viewport->Rect().h) / scale);
}

RectF ScrollList::Viewport() const {
    const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
    return viewport ? viewport->Rect() : RectF{};
}

bool ScrollList::Shows(const RectF& rect) const {
    // Half a pixel of slack, so rounding never hides an item that fits exactly.
    constexpr float kSlack = 0.5f;
    const RectF view = Viewport();
    return rect.y >= view.y - kSlack && rect.y + rect.h <= view.y + view.h + kSlack;
}

void ScrollList::ScrollIntoView(const RectF& rect) {
    const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
    const float scale = viewport ? viewport->ScaleFactor() : 0;
    if (scale <= 0) return;
    const RectF view = viewport->Rect();
    const float margin = viewMargin * scale;
    // Window y runs down, and a larger offset moves the content up.
    const float above = view.y + margin - rect.y;
    const float below = rect.y + rect.h - (view.y + view.h - margin);
    // The top edge is tested first, so an item too tall for the view shows its start.
    if (above > 0)
        SetScrollOffset(ScrollOffset() - above / scale);
    else if (below > 0)
        SetScrollOffset(ScrollOffset() + below / scale);
}

void ScrollList::OnBeginDrag(Vec2 point) {
    // OnDrag measures from this starting point, not from the last event, so after dragging past an
    // end the content lines up with the pointer again on its way back.
    dragStartOffset_ = ScrollOffset();
    dragStartY_ = point.y;
}

void ScrollList::OnDrag(Vec2 point) {
    const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
    const float scale = viewport ? viewport->ScaleFactor() : 1;
    if (scale <= 0) return;
    // Window y runs down: a pointer moving up drags the content up, to later items.
    SetScrollOffset(dragStartOffset_ - (point.y - dragStartY_) / scale);
}

void ScrollList::OnWheel(float amount) {
    SetScrollOffset(ScrollOffset() - amount * wheelStep);
}

void ScrollList::LateUpdate() {
    // Clamps again in case the content shrank: offset 200 with a new maximum of 50 becomes 50.
    SetScrollOffset(ScrollOffset());
}

}  // namespace engine::ui

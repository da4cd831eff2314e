#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// A vertical list: its rect is the viewport and `content`, a child anchored to the viewport's
// top with its pivot at its top, holds the items. Dragging moves the content with the pointer,
// the wheel steps it, and the offset stays between 0 (the top of the content shows) and
// MaxScrollOffset() (its bottom shows). Children are drawn and hit only inside the viewport.
class ScrollList : public PointerHandler {
public:
    Ref<RectTransform> content;
    float wheelStep = 80;  // reference units per wheel notch
    // Room kept between an item scrolled into view and the viewport's edge, in reference units:
    // clear of the fade of the list's hints (ScrollHints), so the item shows at full strength.
    float viewMargin = 48;

    // How far the content is moved up, in reference units.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    // The viewport in window pixels.
    RectF Viewport() const;
    // Whether a rect (window pixels) lies wholly inside the viewport.
    bool Shows(const RectF& rect) const;
    // Scrolls as little as needed for a rect (window pixels) of the content to show whole,
    // viewMargin clear of the edges where the content allows.
    void ScrollIntoView(const RectF& rect);

    bool HandlesDrag() const override { return true; }
    bool HandlesWheel() const override { return true; }
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnWheel(float amount) override;
    // Keeps the offset valid when the content or the viewport changes size.
    void LateUpdate() override;

private:
    float dragStartOffset_ = 0;
    float dragStartY_ = 0;
};

}  // namespace engine::ui

#pragma once
#include "platform/core/Component.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/Vec.h"

namespace engine::ui {

// Where a UI object sits in its parent's rect, in the usual anchor model. Anchors and the pivot
// are fractions of the parent (0, 0 is its bottom left, 1, 1 its top right); anchoredPosition
// (the pivot's offset from the anchors' reference point) and sizeDelta (added to the anchors'
// span) are in reference units, y up. Rect() is the result in window pixels, y down.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Placed in a parent rect given in window pixels, at `scale` pixels per reference unit.
    RectF PlaceIn(const RectF& parent, float scale) const;
    // In the nearest ancestor with a RectTransform, or in the window when there is none.
    RectF Rect() const;
    // Pixels per reference unit of the canvas above this object.
    float ScaleFactor() const;
};

// The overlap of two rects; empty (zero size) when they do not meet.
RectF Intersect(const RectF& a, const RectF& b);
inline bool IsEmpty(const RectF& r) {
    return r.w <= 0 || r.h <= 0;
}

}  // namespace engine::ui

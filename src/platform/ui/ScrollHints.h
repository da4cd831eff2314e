#pragma once
#include "platform/ui/Graphic.h"

namespace engine::ui {

// Drawn over the items of the scroll list it is a child of, so that a player sees that a list
// goes on: a bar along the right edge whose thumb marks the part in view, and at an edge beyond
// which more items lie a fade into the list's background with an arrow pointing that way.
// Nothing shows while the content fits. `color` is the thumb's and the arrows' colour; the fade
// takes the colour of the list's own image (a dark brown without one).
class ScrollHints : public Graphic {
public:
    // Sizes in reference units.
    static constexpr float kBarWidth = 12;
    static constexpr float kFadeHeight = 40;
    static constexpr float kArrowWidth = 36;

    ScrollHints() { raycastTarget = false; }

protected:
    void DrawShape(RenderBackend& renderer, const RectF& rect, float scale,
                   Color color) const override;
};

}  // namespace engine::ui

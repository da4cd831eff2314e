/*
 * Draws the shape through the virtual DrawShape up to ten times, back to front: one shadow copy,
 * eight outline copies, then the shape itself, so that each covers what went before.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Shadow.h"

namespace engine::ui {

void Graphic::Draw(RenderBackend& renderer, const RectF& rect, float scale, Color tint) const {
    const Color tinted = Multiply(color, tint);
    const Shadow* shadow = gameObject().GetComponent<Shadow>();
    if (shadow && shadow->enabled()) {
        // The distance is y up like every offset of the layout; window pixels run y down.
        const RectF offset{rect.x + shadow->effectDistance.x * scale,
                           rect.y - shadow->effectDistance.y * scale, rect.w, rect.h};
        Color shade = shadow->effectColor;
        // The shadow fades with its shape: an effect alpha of 0.5 under a shape tinted to alpha
        // 0.5 gives 0.25.
        shade.a *= tinted.a;
        DrawShape(renderer, offset, scale, shade);
    }
    const Outline* outline = gameObject().GetComponent<Outline>();
    if (outline && outline->enabled()) {
        const float d = outline->effectDistance * scale;
        Color edge = outline->effectColor;
        edge.a *= tinted.a;
        // Diagonal copies move by d on both axes; the centre is skipped because the shape itself
        // lands there last.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    DrawShape(renderer,
                              {rect.x + float(dx) * d, rect.y + float(dy) * d, rect.w, rect.h},
                              scale, edge);
    }
    DrawShape(renderer, rect, scale, tinted);
}

}  // namespace engine::ui

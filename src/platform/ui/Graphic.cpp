#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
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
        shade.a *= tinted.a;
        DrawShape(renderer, offset, scale, shade);
    }
    DrawShape(renderer, rect, scale, tinted);
}

}  // namespace engine::ui

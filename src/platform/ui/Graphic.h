#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/RenderBackend.h"

namespace engine::ui {

inline Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Something the UI draws in its object's rect: an image or a text. With raycastTarget set it
// also takes the pointer, so whatever lies below it (UI or board) does not get it.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // Draws into rect (window pixels) at `scale` pixels per reference unit; tint multiplies the
    // colour (a widget's pressed or disabled look). A Shadow, then an Outline, on the object are
    // drawn first.
    void Draw(RenderBackend& renderer, const RectF& rect, float scale, Color tint) const;

protected:
    virtual void DrawShape(RenderBackend& renderer, const RectF& rect, float scale,
                           Color color) const = 0;
};

}  // namespace engine::ui

/*
 * Fits the reference layout to the viewport by the smaller axis ratio.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Camera.h"

namespace engine::ui {

float Canvas::ScaleFor(float widthPx, float heightPx) {
    // At 2560 x 1080 this is min(1.33, 1) = 1.
    return std::min(widthPx / kReferenceWidth, heightPx / kReferenceHeight);
}

RectF Canvas::WindowRect() {
    return {0, 0, float(Camera::ViewportWidth()), float(Camera::ViewportHeight())};
}

float Canvas::WindowScale() {
    const RectF window = WindowRect();
    return ScaleFor(window.w, window.h);
}

}  // namespace engine::ui

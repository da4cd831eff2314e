#pragma once
#include "platform/core/Component.h"
#include "platform/core/RenderBackend.h"

namespace engine::ui {

// The root of a UI tree. Layouts are written for a 1920 x 1080 reference screen; the canvas
// covers the whole window (no letterbox) and one reference unit is ScaleFactor() pixels, with
// scale = min(width / 1920, height / 1080) so a layout made for the reference screen always
// fits, and stretching anchors take up the extra room of wider or taller windows.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    static float ScaleFor(float widthPx, float heightPx);
    // The window (the engine viewport) and its scale.
    static RectF WindowRect();
    static float WindowScale();

    float ScaleFactor() const { return WindowScale(); }
};

}  // namespace engine::ui

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Vec.h"

namespace engine {

// Orthographic camera: orthographicSize is half the visible height in world units.
class Camera : public Component {
public:
    float orthographicSize = 6;
    Color background = Color::FromBytes(20, 14, 10);

    // The camera tagged "MainCamera", or null.
    static Camera* Main();
    static void SetViewport(int widthPx, int heightPx);
    static int ViewportWidth();
    static int ViewportHeight();

    Vec3 ScreenToWorldPoint(float px, float py) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    float PixelsPerUnit() const;
};

}  // namespace engine

/*
 * Converts between window pixels and world units from the camera's position, its orthographic size
 * and one viewport shared by all cameras.
 */
#include "platform/core/Camera.h"

#include "platform/core/World.h"

namespace engine {
namespace {
int gWidth = 1280, gHeight = 720;
}

Camera* Camera::Main() {
    Object* o = World::Current().FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}

void Camera::SetViewport(int widthPx, int heightPx) {
    // At least 1 pixel, so that PixelsPerUnit stays above zero for the division in
    // ScreenToWorldPoint.
    gWidth = widthPx > 0 ? widthPx : 1;
    gHeight = heightPx > 0 ? heightPx : 1;
}
int Camera::ViewportWidth() {
    return gWidth;
}
int Camera::ViewportHeight() {
    return gHeight;
}

float Camera::PixelsPerUnit() const {
    return float(gHeight) / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(float px, float py) const {
    const float ppu = PixelsPerUnit();
    const Vec3 c = position();
    // Pixel y grows downwards and world y upwards, hence the minus. At 1280x720 and size 6 a unit
    // is 60 pixels, so pixel (700, 300) lies one unit right of and one above the camera.
    return {c.x + (px - gWidth * 0.5f) / ppu, c.y - (py - gHeight * 0.5f) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    const Vec3 c = position();
    return {gWidth * 0.5f + (world.x - c.x) * ppu, gHeight * 0.5f - (world.y - c.y) * ppu};
}

}  // namespace engine

/*
 * Tells a moving element what lies just beyond one side of its box. Measure turns the collider
 * size and scale into ray spacing once, and Calculate then casts rays in order along the asked
 * side, stopping at the first hit and storing its name, tag and object for the caller to read.
 */
#include "board/ShootRaysAndDetectCollistions.h"

#include <cmath>

#include "platform/physics/Collider.h"

using engine::Vec3;

void ShootRaysAndDetectCollistions::Start() {
    Measure();
}

void ShootRaysAndDetectCollistions::Measure() {
    measured_ = true;
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    const Vec3& s = gameObject().scale();
    const engine::Vec2 size = box ? box->size : engine::Vec2{1, 1};
    // A mirrored object can have a negative scale, so the absolute value keeps the extents
    // positive.
    width_ = size.x * std::fabs(s.x);
    height_ = size.y * std::fabs(s.y);
    const int rays = totalRays < 1 ? 1 : totalRays;
    // The rays span the side minus the inset at both ends. A box 1 wide with inset 0.1 and
    // totalRays 4 gives (1 - 0.2) / 4 = 0.2, so five rays start at -0.4, -0.2, 0, 0.2 and 0.4 from
    // the centre.
    horizontalSpacing_ = (width_ - 2 * skinWidth) / float(rays);
    verticalSpacing_ = (height_ - 2 * skinWidth) / float(rays);
}

bool ShootRaysAndDetectCollistions::Calculate(Vec3 direction, const engine::Object* alsoIgnore) {
    // A probe may be asked for before Start has run, so the box is measured on demand.
    if (!measured_) Measure();
    const Vec3 p = position();
    const float left = p.x - width_ / 2 + skinWidth;
    const float right = p.x + width_ / 2 - skinWidth;
    const float top = p.y + height_ / 2 - skinWidth;
    const float bottom = p.y - height_ / 2 + skinWidth;
    const int rays = totalRays < 1 ? 1 : totalRays;
    auto& physics = engine::World::Current().physics();
    for (int i = 0; i <= rays; ++i) {
        engine::Vec2 origin;
        if (direction == Vec3::Down())
            origin = {left + i * verticalSpacing_, bottom};
        else if (direction == Vec3::Up())
            origin = {left + i * horizontalSpacing_, top};
        else if (direction == Vec3::Left())
            origin = {left, top - i * horizontalSpacing_};
        else if (direction == Vec3::Right())
            origin = {right, top - i * horizontalSpacing_};
        else
            return false;
        auto hit =
            physics.Raycast(origin, direction.xy(), rayWidth, layerMask, object(), alsoIgnore);
        if (hit) {
            engine::Object& o = hit.collider->gameObject();
            colliderName = o.name;
            colliderTag = o.tag;
            colliderObject = &o;
            return true;
        }
    }
    return false;
}

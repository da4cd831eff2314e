#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

Vec2 Collider::Centre() const {
    const Object& o = gameObject();
    return {o.position().x + offset.x * std::fabs(o.scale().x),
            o.position().y + offset.y * std::fabs(o.scale().y)};
}

Vec2 Collider::HalfExtents() const {
    const Object& o = gameObject();
    if (shape == Shape::Box) {
        const auto& s = static_cast<const BoxCollider*>(this)->size;
        return {s.x * std::fabs(o.scale().x) * 0.5f, s.y * std::fabs(o.scale().y) * 0.5f};
    }
    const float r = WorldRadius();
    return {r, r};
}

float Collider::WorldRadius() const {
    if (shape != Shape::Circle) return 0;
    const Object& o = gameObject();
    return static_cast<const CircleCollider*>(this)->radius *
           std::max(std::fabs(o.scale().x), std::fabs(o.scale().y));
}

Aabb Collider::Bounds() const {
    const Vec2 c = Centre();
    const Vec2 h = HalfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

void Collider::Awake() {
    if (IsActiveAndEnabled()) World::Current().physics().Add(this);
}

void Collider::OnDestroy() {
    World::Current().physics().Remove(this);
}

void Collider::OnEnabledChanged() {
    auto& physics = World::Current().physics();
    if (IsActiveAndEnabled())
        physics.Add(this);
    else
        physics.Remove(this);
}

}  // namespace engine

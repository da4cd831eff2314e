#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace engine {

struct Aabb {
    float minX, minY, maxX, maxY;
};

// A box or circle the collision layer knows about. There are no dynamics: colliders only answer
// ray casts and overlap queries and raise the trigger hooks of their objects.
class Collider : public Component {
public:
    enum class Shape { Box, Circle };
    explicit Collider(Shape s) : shape(s) {}

    Shape shape;
    Vec2 offset;

    // World-space centre and half extents (scale applied, its sign ignored). Inline, as the
    // collision layer asks for them at every move.
    Vec2 Centre() const;
    Vec2 HalfExtents() const;
    float WorldRadius() const;
    Aabb Bounds() const;

    void Awake() override;
    void OnDestroy() override;

    int proxy = -1;  // slot in the physics world

protected:
    void OnEnabledChanged() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 s = {1, 1}) : Collider(Shape::Box), size(s) {}
    Vec2 size;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float r = 0.5f) : Collider(Shape::Circle), radius(r) {}
    float radius;
};

inline Vec2 Collider::Centre() const {
    const Object& o = gameObject();
    return {o.position().x + offset.x * std::fabs(o.scale().x),
            o.position().y + offset.y * std::fabs(o.scale().y)};
}

inline Vec2 Collider::HalfExtents() const {
    const Object& o = gameObject();
    if (shape == Shape::Box) {
        const auto& s = static_cast<const BoxCollider*>(this)->size;
        return {s.x * std::fabs(o.scale().x) * 0.5f, s.y * std::fabs(o.scale().y) * 0.5f};
    }
    const float r = WorldRadius();
    return {r, r};
}

inline float Collider::WorldRadius() const {
    if (shape != Shape::Circle) return 0;
    const Object& o = gameObject();
    return static_cast<const CircleCollider*>(this)->radius *
           std::max(std::fabs(o.scale().x), std::fabs(o.scale().y));
}

inline Aabb Collider::Bounds() const {
    const Vec2 c = Centre();
    const Vec2 h = HalfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

}  // namespace engine

#pragma once
#include "platform/core/Component.h"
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

    // World-space centre and half extents (scale applied, its sign ignored).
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

}  // namespace engine

#pragma once
#include <vector>

#include "level/ElementKinds.h"
#include "platform/core/Vec.h"

// What the board adds to each kind of the level's element table (level/ElementKinds.h, which
// names it: board character, record id, template, object name, tag, sprite): what the other
// elements see of it (collider, collision layer). Behaviour stays in the element's own class;
// the templates read this table.
enum class ColliderKind { None, Box, Circle };

struct ElementKind {
    level::Kind kind = level::Kind::None;
    ColliderKind collider = ColliderKind::None;
    // A box's width and height, or a circle's radius (in both).
    engine::Vec2 colliderSize;
    // The collider's centre relative to the element's.
    engine::Vec2 colliderOffset;
    int layer = 0;

    // The kind's row in the level's table.
    const level::ElementKind& Shared() const { return level::KindInfo(kind); }
};

namespace elements {
// One row per kind of the level's table, in its order.
const std::vector<ElementKind>& All();
const ElementKind& Of(level::Kind kind);
}  // namespace elements

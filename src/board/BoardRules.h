#pragma once
#include <string>

#include "level/ElementKinds.h"

// Tags by which board elements recognise each other, written once beside the element kinds.
namespace tags = level::tags;

// The two motion constants every element speed and ray length derives from.
struct Motion {
    // World units per physics step of the player (ten steps a cell).
    static constexpr float playerSpeed = 0.1f;
    // Length of the single rays with which stones and diamonds look at neighbouring cells.
    static constexpr float rayWidth = 0.4f;
};

// Contacts are decided by the distance between element centres: half a cell for most.
constexpr float kContactDistance = 0.5f;

// Positions stepped by tenths of a cell drift by a few millionths of a unit (more the farther a
// cell lies from the origin: 1.4e-5 on a 64-cell board), so a centre that should be exactly on a
// threshold lands on either side of it. Thresholds allow this much, as the collision layer
// does for touching shapes, so that drift never moves a contact by a step.
constexpr float kDistanceMargin = 1e-4f;

// The distance is at most the limit (a limit reached exactly counts).
inline bool IsWithin(float distance, float limit) {
    return distance <= limit + kDistanceMargin;
}
// The distance is below the limit (a limit reached exactly does not count).
inline bool IsCloserThan(float distance, float limit) {
    return distance < limit - kDistanceMargin;
}

namespace engine {
class Object;
}
// Whether anything but the element itself and the player lies within radius of its centre: a
// stone arriving there, or lava, shares its cell and leaves the board.
bool SharesCellWithOtherThanPlayer(const engine::Object& self, float radius);

// Stones and diamonds resting on one of these roll off it sideways when there is room.
inline bool IsRollOff(const std::string& tag) {
    return tag == tags::kStone || tag == tags::kGem || tag == tags::kBrick || tag == tags::kWall;
}

#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

// A closed loop of points laid out in a level scene, walked by path-following monsters and by
// any object carrying a PathMover.
class EnemyPathManager : public engine::Component {
public:
    // The loop's points in walking order; the last one leads back to the first.
    std::vector<engine::Ref<engine::Object>> pathPoints;

    // An index past either end of the loop wraps round to the other end.
    int WrapIndex(int index) const;

    // One step of a walker along the loop: towards the aimed point by stepLength, facing the way
    // of travel (horizontal scale -1 while moving right or standing, +1 while moving left), and
    // on to the next point (the previous one when reversePath) once the aimed point is reached.
    // previousPosition is the walker's position at its last step and is updated.
    void MoveAlong(engine::Object& walker, int& pathIndex, bool reversePath,
                   engine::Vec2& previousPosition, float stepLength) const;
};

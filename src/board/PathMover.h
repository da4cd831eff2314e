#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;
class EnemyPathManager;

// Glides any scene object along a path's loop of points at a speed in units per second, until
// the game is over.
class PathMover : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<EnemyPathManager> pathToFollow;
    int pathIndex = 0;
    bool reversePath = false;
    engine::Vec2 initialPosition;
    float speed = 1;  // world units per second

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

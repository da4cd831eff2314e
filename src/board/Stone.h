#pragma once
#include "board/FallingRays.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;
class BoardPlay;

// A boulder under gravity: falls cell by cell, rolls off round elements, sinks into magic walls
// and lava, can be pushed sideways by the player and crushes what it falls on.
class Stone : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManger;
    engine::Vec3 targetPosition;  // the cell the element steps towards
    // Layer mask of the stone's rays: they see everything it can rest on.
    int mask = engine::Layers::kAll;
    float speedRotation = 0;  // degrees per physics step
    float speed = 0;
    bool isStanding = false;
    bool canMoveRight = false, canMoveLeft = false;
    bool canRollRight = false, canRollLeft = false;
    bool checkedOverlapping = false;

    // The stone's own collider, kept by its object for the object's whole life.
    engine::Collider* myCollider() const { return gameObject().collider(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseOver() override;

    void Initialize();
    bool IsEmpyUnderAndNotMoveSide();
    bool CheckEmptyAndMoveRight();
    bool CheckEmptyAndMoveLeft();
    void CheckOverlapping();

private:
    FallingRays Rays() const;
    // The choice taken on arrival at a cell centre: stand, fall, sink, roll or be pushed.
    void Decide();
    // Decides, unless the stone stood still last time and nothing it looks at changed since.
    void DecideUnlessAtRest();
    // Leaves the physics steps while the stone stands still and nothing around it changes.
    void SleepWhileAtRest();
    bool atRest_ = false;
    // The last decision looked beside the stone, not only below it.
    bool lookedAside_ = false;
    // The stamp of the cells the rays look at, taken before the last decision.
    uint64_t restStamp_ = 0;
};

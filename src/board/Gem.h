#pragma once
#include "board/FallingRays.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;
class BoardPlay;

// A diamond: falls and rolls like a stone (faster, never pushed) and is collected when the
// player's centre comes within half a cell.
class Gem : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManager;
    engine::Vec3 targetPosition;  // the cell the element steps towards
    int mask = engine::Layers::kAll;
    float speedRotation = 0;
    float speed = 0;
    bool isStanding = false;
    bool canRollLeft = false, canRollRight = false;
    // The diamond never moves.
    bool isStatic = false;

    // The diamond's own collider, kept by its object for the object's whole life.
    engine::Collider* myCollider() const { return gameObject().collider(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;

    void Initialize();

    // The player's centre came within half a cell of a diamond, moving or static: it is
    // collected, and scores in the time challenge when scoresInTimeChallenge.
    static void CollectBy(engine::Component& diamond, BoardPlay* play, const engine::Object& other,
                          bool scoresInTimeChallenge);

private:
    FallingRays Rays() const;
    // The choice taken on arrival at a cell centre: stand, fall, sink or roll.
    void Decide();
    // Decides, unless the diamond stood still last time and nothing it looks at changed since.
    void DecideUnlessAtRest();
    // Leaves the physics steps while the diamond stands still and nothing around it changes.
    void SleepWhileAtRest();
    bool atRest_ = false;
    // The last decision looked beside the diamond, not only below it.
    bool lookedAside_ = false;
    // The stamp of the cells the rays look at, taken before the last decision.
    uint64_t restStamp_ = 0;
};

#pragma once
#include "board/DeathCause.h"
#include "platform/core/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;
class ShootRaysAndDetectCollistions;

// The digger the user steers: walks cell to cell in four directions with no gravity, digs soil,
// walks into diamonds and lava, pushes a single standing stone sideways, and dies (or loses an
// extra life) on a lethal hit.
class Player : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<engine::Animator> anim;
    engine::Ref<ShootRaysAndDetectCollistions> shootRays;
    // Direction held on each axis (-1, 0 or 1), written by the input operations.
    float horizontalSpeedButton = 0, verticalSpeedButton = 0;
    // Copies of the button fields taken at the start of each physics step.
    float horizontalSpeed = 0, verticalSpeed = 0;
    engine::Vec3 targetPosition;  // the cell the element steps towards

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;

    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void CancelMoveUp();
    void CancelMoveDown();
    void CancelMoveLeft();
    void CancelMoveRight();

    // The player dies of the given cause: game over, and the dying animation.
    void PlayerDead(DeathCause cause);
    // Sets the cell the player steps towards (a teleport sets both it and the position).
    void SetTargetPosition(engine::Vec3 position) { targetPosition = position; }

    // The first living player. It stays the first until it dies, so elements look it up when
    // they need it: a handle kept from their creation would name the same one.
    static Player* Current() { return engine::FindObjectOfType<Player>(); }

    // A monster, stone, diamond or lava hit the player. In a classic level with extra lives left
    // it costs a life and returns true (the player survived); otherwise the player dies of the
    // given cause.
    bool LethalHit(DeathCause cause);
    // A cell of the blast set off by the element with this id reached the player: a lethal hit,
    // at most one per blast. True when the player survived it (a life was taken, by this cell or
    // another of the same blast); a player killed by it, or dead already, is removed by it.
    bool BlastHit(unsigned long long blast);

private:
    void SetSteering();
    // The blast that last took a life (0 for none); its other cells leave the player alone.
    unsigned long long survivedBlast_ = 0;
};

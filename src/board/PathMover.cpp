/*
 * Moves an object by handing it to its path once per physics step.
 */
#include "board/PathMover.h"

#include "board/BoardPlay.h"
#include "board/EnemyPathManager.h"

void PathMover::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void PathMover::Start() {
    initialPosition = position().xy();
}

void PathMover::FixedUpdate() {
    if ((gameplayManager && gameplayManager->isGameOver) || !pathToFollow) return;
    // Turns units per second into units per step: speed 2 with 0.02 s steps gives 0.04.
    pathToFollow->MoveAlong(gameObject(), pathIndex, reversePath, initialPosition,
                            speed * engine::Time::fixedDeltaTime());
}

#include "board/PathMover.h"

#include "board/EnemyPathManager.h"
#include "gameplay/GameplayManager.h"

void PathMover::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void PathMover::Start() {
    initialPosition = position().xy();
}

void PathMover::FixedUpdate() {
    if ((gameplayManager && gameplayManager->isGameOver) || !pathToFollow) return;
    pathToFollow->MoveAlong(gameObject(), pathIndex, reversePath, initialPosition,
                            speed * engine::Time::fixedDeltaTime());
}

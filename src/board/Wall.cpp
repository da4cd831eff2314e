/*
 * Looks up the board on waking and hands it to the shared tap handler.
 */
#include "board/Wall.h"

#include "board/BoardPlay.h"
#include "board/Explosion.h"

void Wall::Awake() {
    gameplayManger = engine::FindObjectOfType<BoardPlay>();
}

void Wall::OnMouseOver() {
    Explosion::TapToFireBomb(*this, gameplayManger);
}

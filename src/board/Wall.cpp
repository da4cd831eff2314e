#include "board/Wall.h"

#include "board/BoardPlay.h"
#include "board/Explosion.h"

void Wall::Awake() {
    gameplayManger = engine::FindObjectOfType<BoardPlay>();
}

void Wall::OnMouseOver() {
    if (!Explosion::FireArmedBomb(gameplayManger.get())) return;
    for (const BlastCell& cell : Explosion::BlastCells(position()))
        StartCoroutine(ExplosionIE(cell.x, cell.y));
}

engine::Routine Wall::ExplosionIE(int x, int y) {
    co_await engine::WaitForSeconds(Explosion::kBombDelay);
    Explosion::SpawnBombCell(gameplayManger.get(), x, y);
}

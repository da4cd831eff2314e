/*
 * Turns a position into nine blast cells, puts an explosion element in each and destroys what
 * those elements start to overlap. A bomb runs from a pointer press through FireArmedBomb, which
 * starts one delayed routine per cell, to Spawn; monsters call BlastCells and Spawn from their own
 * routine. The cells of one blast share an id, which OnTriggerEnter hands to the player.
 */
#include "board/Explosion.h"

#include <cmath>

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Player.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"

namespace {
// A blast reaches this many cells from its centre cell each way.
constexpr int kBlastReach = 1;
}  // namespace

void Explosion::OnTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.gameObject();
    if (o.tag == tags::kBrick || o.tag == tags::kExplosion) return;
    // When BlastHit returns true the player's object stays; otherwise control falls through to the
    // Destroy below.
    if (o.tag == tags::kPlayer)
        if (Player* player = o.GetComponent<Player>(); player && player->BlastHit(blast)) return;
    engine::Destroy(&o);
}

engine::Object* Explosion::Spawn(const engine::Prefab* explosion, engine::Vec2 cell,
                                 unsigned long long blast) {
    engine::Object* spawned = engine::Instantiate(explosion, {cell.x, cell.y, 0});
    if (!spawned) return nullptr;
    if (auto* e = spawned->GetComponent<Explosion>()) e->blast = blast;
    engine::Destroy(spawned, kLifetime);
    return spawned;
}

std::array<BlastCell, 9> Explosion::BlastCells(engine::Vec3 position) {
    // Truncation drops the fraction: x = 2.7 gives centre 2 and columns 1 to 3, while -0.6 gives
    // 0.
    const int cx = int(std::trunc(position.x));
    const int cy = int(std::trunc(position.y));
    std::array<BlastCell, 9> cells;
    size_t n = 0;
    for (int i = cx - kBlastReach; i <= cx + kBlastReach; ++i)
        for (int j = cy - kBlastReach; j <= cy + kBlastReach; ++j) cells[n++] = {i, j};
    return cells;
}

bool Explosion::FireArmedBomb(engine::Component& target, const engine::Ref<BoardPlay>& play) {
    BoardPlay* gameplayManager = play.get();
    if (!gameplayManager || !gameplayManager->isTimeChallange || !gameplayManager->isBombReady)
        return false;
    // Disarming comes first, so another target pressed in the same frame fails the check above.
    gameplayManager->isBombReady = false;
    engine::Destroy(gameplayManager->bombButtonInst.get());
    for (const BlastCell& cell : BlastCells(target.position()))
        target.StartCoroutine(ExplosionIE(play, cell.x, cell.y, target.gameObject().id()));
    return true;
}

void Explosion::TapToFireBomb(engine::Component& tapped, const engine::Ref<BoardPlay>& play) {
    if (engine::Input::PointerPressedThisFrame()) FireArmedBomb(tapped, play);
}

engine::Routine Explosion::ExplosionIE(engine::Ref<BoardPlay> play, int x, int y,
                                       unsigned long long blast) {
    co_await engine::WaitForSeconds(kBombDelay);
    // The board may be destroyed during the wait, so the reference is tested only after it.
    if (!play) co_return;
    Spawn(play->explosionAnimation, {float(x), float(y)}, blast);
}

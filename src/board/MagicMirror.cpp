/*
 * Sends a player who comes close enough to a mirror's centre to another mirror picked at random.
 * The used flag, set on the destination and cleared when the player leaves it, keeps the two from
 * bouncing the player back and forth.
 */
#include "board/MagicMirror.h"

#include "board/BoardRules.h"
#include "board/Player.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

void MagicMirror::Awake() {
    myCollider = gameObject().GetComponent<engine::BoxCollider>();
    player = engine::FindObjectOfType<Player>();
}

bool MagicMirror::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void MagicMirror::OnTriggerStay(engine::Collider& other) {
    const engine::Object& o = other.gameObject();
    if (o.tag != tags::kPlayer) return;
    if (!used && IsWithin(engine::Vec3::Distance(position(), o.position()), kContactDistance))
        Teleport();
    else if (used && isDestroyedAfterExit)
        engine::Destroy(object());
}

void MagicMirror::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag == tags::kPlayer) used = false;
}

void MagicMirror::Teleport() {
    used = true;
    const auto mirrors = engine::FindObjectsOfType<MagicMirror>();
    // Alone on the board, the mirror stays used until the player leaves, so the search is not
    // repeated on every stay call.
    if (mirrors.size() < 2) return;
    MagicMirror* destination;
    // Draws again on hitting itself; this can end only because at least two mirrors exist.
    do {
        destination = mirrors[size_t(engine::Random::Range(0, int(mirrors.size())))];
    } while (destination == this);
    destination->used = true;
    if (!player) player = engine::FindObjectOfType<Player>();
    if (player) {
        player->gameObject().SetPosition(destination->position());
        // The target must move too, or the player's next physics step would walk back towards the
        // old cell.
        player->SetTargetPosition(destination->position());
    }
    used = false;
}

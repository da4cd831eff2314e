#include "board/GemStatic.h"

#include "board/BoardPlay.h"
#include "board/Gem.h"
#include "board/Player.h"
#include "platform/physics/Collider.h"

void GemStatic::Awake() {
    myCollider = gameObject().collider();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    player = engine::FindObjectOfType<Player>();
}

bool GemStatic::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void GemStatic::OnTriggerStay(engine::Collider& other) {
    // Static diamonds belong to classic levels, which score no points.
    Gem::CollectBy(*this, gameplayManager.get(), other.gameObject(), false);
}

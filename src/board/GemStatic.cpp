/*
 * Collects a diamond that has no movement of its own: contact with the player goes to the
 * collecting rule in Gem, with time-challenge scoring turned off.
 */
#include "board/GemStatic.h"

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Gem.h"
#include "platform/physics/Collider.h"

void GemStatic::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

bool GemStatic::ListensForStay(const engine::Collider& other) const {
    return other.gameObject().tag == tags::kPlayer;
}

void GemStatic::OnTriggerStay(engine::Collider& other) {
    // Static diamonds belong to classic levels, which score no points.
    Gem::CollectBy(*this, gameplayManager.get(), other.gameObject(), false);
}

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;

// A teleport mirror: the player stepping into it is sent to another mirror of the board, drawn
// at random. The destination is marked used until the player leaves it, so the player is not
// sent straight back.
class MagicMirror : public engine::Component {
public:
    engine::Ref<engine::Collider> myCollider;
    // Looked up again when a teleport finds it missing (the only time it is used), so a mirror
    // has nothing to do per frame.
    engine::Ref<Player> player;
    // The player has just arrived at this mirror, or is being sent from it.
    bool used = false;
    // The mirror disappears once the player has arrived at it.
    bool isDestroyedAfterExit = false;

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;
    void OnTriggerExit(engine::Collider& other) override;

    // Moves the player to another mirror; with no other mirror the player stays.
    void Teleport();
};

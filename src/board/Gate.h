#pragma once
#include "platform/core/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;
class Player;

// The exit gate: opened by the gameplay manager once the diamond target is met; reports the
// player's arrival on it once.
class Gate : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<Player> player;
    bool canEnterGate = false;
    bool isEnteredGate = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OpenGate();

private:
    // Reports the player standing within the gate's distance of the open gate, once.
    void CheckPlayerArrived();
};

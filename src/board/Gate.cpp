#include "board/Gate.h"

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Player.h"

// The player counts as arrived when within this distance of the gate's centre: reached on the
// step the player lands in the cell, even when passing over it without stopping.
constexpr float kGateArrivalDistance = 0.1f;

void Gate::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    player = engine::FindObjectOfType<Player>();
}

void Gate::Start() {
    canEnterGate = false;
    isEnteredGate = false;
}

// A frame may run several physics steps; a player passing over the gate is within its distance
// for one step only, so the gate looks at every step as well as every frame.
void Gate::FixedUpdate() {
    CheckPlayerArrived();
}

void Gate::Update() {
    CheckPlayerArrived();
}

void Gate::CheckPlayerArrived() {
    if (!canEnterGate || !gameplayManager) return;
    if (!player) {
        player = engine::FindObjectOfType<Player>();
        return;
    }
    if (IsWithin(engine::Vec3::Distance(position(), player->position()), kGateArrivalDistance) &&
        !isEnteredGate) {
        gameplayManager->ManageEnteringGate();
        isEnteredGate = true;
    }
}

void Gate::OpenGate() {
    if (anim) anim->Play("Gate");
    canEnterGate = true;
}

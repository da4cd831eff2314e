#include "board/Fence.h"

#include "board/BoardPlay.h"

namespace {
// The opening animation plays this long, the fence still blocking, before the fence is gone.
constexpr float kOpeningTime = 0.5f;
}  // namespace

void Fence::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void Fence::FixedUpdate() {
    if (!gateOpened && gameplayManager && gameplayManager->diamondsCollected >= diamondsToOpen)
        StartCoroutine(OpenFence());
}

engine::Routine Fence::OpenFence() {
    gateOpened = true;
    if (anim) anim->Play("Fence");
    co_await engine::WaitForSeconds(kOpeningTime);
    engine::Destroy(object());
}

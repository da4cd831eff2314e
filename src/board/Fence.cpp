/*
 * Opens a barrier once enough diamonds are collected, and until then draws the needed count as one
 * child sprite per digit. Update redraws the digits when the count or position differs from what
 * was last drawn, while FixedUpdate compares the tally and starts the opening routine. The
 * gateOpened flag stops both from that point on.
 */
#include "board/Fence.h"

#include <string>

#include "board/BoardPlay.h"
#include "platform/core/SpriteRenderer.h"

namespace {
// The opening animation plays this long, the fence still blocking, before the fence is gone.
constexpr float kOpeningTime = 0.5f;
// Each digit's tile, and the distance between the centres of two digits, in cells.
constexpr float kDigitSize = 0.7f;
constexpr float kDigitSpacing = 0.3f;
}  // namespace

void Fence::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void Fence::FixedUpdate() {
    if (!gateOpened && gameplayManager && gameplayManager->diamondsCollected >= diamondsToOpen)
        StartCoroutine(OpenFence());
}

void Fence::Update() {
    if (gateOpened) return;
    if (shownCount_ != diamondsToOpen || !shownAt_.ExactlyEquals(position())) ShowCount();
}

void Fence::ShowCount() {
    HideCount();
    shownCount_ = diamondsToOpen;
    shownAt_ = position();
    // A negative count draws nothing, but it was recorded above, so Update does not try again
    // every frame.
    if (diamondsToOpen < 0) return;
    const std::string count = std::to_string(diamondsToOpen);
    const auto* bars = gameObject().GetComponent<engine::SpriteRenderer>();
    const int order = (bars ? bars->sortingOrder : 0) + 1;
    // Centres the row on the fence: for "12" the digits sit at x - 0.15 and x + 0.15, for "5"
    // exactly at x.
    const float first = shownAt_.x - kDigitSpacing * float(count.size() - 1) / 2;
    for (size_t i = 0; i < count.size(); ++i) {
        const engine::Vec3 at{first + kDigitSpacing * float(i), shownAt_.y, shownAt_.z};
        engine::Object* digit = engine::World::Current().CreateObject(kCountDigitName, at);
        auto* sprite = digit->AddComponent<engine::SpriteRenderer>(
            std::string("Fence/count/") + count[i], order);
        sprite->size = kDigitSize;
        digit->SetParent(object());
        digits_.emplace_back(digit);
    }
}

void Fence::HideCount() {
    for (auto& digit : digits_)
        if (digit) engine::Destroy(digit.get());
    digits_.clear();
}

engine::Routine Fence::OpenFence() {
    // Set before the wait, so later physics steps do not start a second opening.
    gateOpened = true;
    HideCount();
    if (anim) anim->Play("Fence");
    co_await engine::WaitForSeconds(kOpeningTime);
    engine::Destroy(object());
}

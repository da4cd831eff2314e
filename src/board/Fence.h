#pragma once
#include "level/ElementKinds.h"
#include "platform/core/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// A barrier that opens by itself, and disappears, once the diamond tally reaches its count.
class Fence : public engine::Component {
public:
    // The template's count, used when a board gives none.
    static constexpr int kDefaultDiamondsToOpen = level::kFenceDefaultCount;
    int diamondsToOpen = kDefaultDiamondsToOpen;
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<engine::Animator> anim;
    bool gateOpened = false;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Routine OpenFence();
};

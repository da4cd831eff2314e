#pragma once
#include <vector>

#include "level/ElementKinds.h"
#include "platform/core/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// A barrier that opens by itself, and disappears, once the diamond tally reaches its count. It
// shows that count on its bars until it starts to open, so a player can plan for it.
class Fence : public engine::Component {
public:
    // The template's count, used when a board gives none.
    static constexpr int kDefaultDiamondsToOpen = level::kFenceDefaultCount;
    // Name of the child objects that draw the count, one digit each.
    static constexpr const char* kCountDigitName = "FenceCount";
    int diamondsToOpen = kDefaultDiamondsToOpen;
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<engine::Animator> anim;
    bool gateOpened = false;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine OpenFence();
    void ShowCount();
    void HideCount();

    // The count the digits show, and where: loaders and the editor set the count, and the
    // editor may move the fence, after it is made.
    int shownCount_ = -1;
    engine::Vec3 shownAt_;
    std::vector<engine::Ref<engine::Object>> digits_;
};

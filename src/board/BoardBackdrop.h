#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;
namespace engine {
class Backdrop;
}

// Beside the rock backdrop of a play scene's camera: keeps the backdrop's hole on the board's
// cells, so the rock shows beyond the board's edges and never over it. A players' level grows
// its board element by element, so the extent is looked at every frame; while it is empty
// (nothing laid out yet) no rock is drawn.
class BoardBackdrop : public engine::Component {
public:
    engine::Ref<BoardPlay> gameplayManager;
    engine::Ref<engine::Backdrop> backdrop;

    void Awake() override;
    void LateUpdate() override;
};

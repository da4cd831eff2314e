#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;

// Held, the camera of a play view zooms out around the player to twice its starting size, a
// step a frame; let go, it zooms back. On the camera; its button (or the whole-board key) sets
// isZooming.
class ZoomInOut : public engine::Component {
public:
    // Size change per frame, out while held and back in after.
    static constexpr float kStep = 0.1f;

    float initialCameraSize = 0;
    float zoomCameraSize = 0;
    engine::Ref<Player> player;
    bool isZooming = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

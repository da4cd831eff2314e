#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/core/World.h"

class BoardPlay;
class Player;

// On the main camera of a play scene: eases after the player so the board scrolls with the
// digger, and while the user is not steering lets a held pointer drag the view instead.
class CameraController : public engine::Component {
public:
    engine::Ref<Player> player;
    engine::Ref<BoardPlay> gameplayManager;
    // Share of the remaining distance covered per second of easing.
    float cameraSpeed = 3;
    // The world point under the pointer when the current drag began.
    engine::Vec3 Origin;
    // The world point under the pointer minus the camera position, this frame of a drag.
    engine::Vec3 Diference;
    bool dragged = false;

    bool IsFollowing() const { return isFollowing_; }
    void IsFollowing(bool following) { isFollowing_ = following; }

    void Awake() override;
    // After every Update, so the camera sees where the player ended up this frame.
    void LateUpdate() override;

private:
    engine::Vec3 PointerWorldPoint() const;
    void Follow();

    bool isFollowing_ = true;
};

/*
 * Moves the camera after the frame's updates: it glides towards the player, or is dragged while
 * the pointer is held and the player is not being steered. Letting go returns it to following.
 */
#include "board/CameraController.h"

#include <algorithm>

#include "board/BoardPlay.h"
#include "board/Player.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"

using engine::Vec3;

void CameraController::Awake() {
    player = engine::FindObjectOfType<Player>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void CameraController::LateUpdate() {
    if (!player) {
        player = engine::FindObjectOfType<Player>();
        return;
    }
    const bool steering = gameplayManager && gameplayManager->isPlayerSteering;
    if (!engine::Input::PointerHeld() || steering) {
        dragged = false;
        isFollowing_ = true;
        Follow();
        return;
    }
    isFollowing_ = false;
    const Vec3 p = PointerWorldPoint();
    // Measured anew each frame, as moving the camera shifts the pointer's world point. With the
    // camera at 0 and a touch at 5, a pointer at 7 moves the camera to 5 - 7 = -2.
    Diference = p - position();
    if (!dragged) {
        dragged = true;
        Origin = p;
    }
    // Keeps the world point first touched under the pointer.
    SetPosition(Origin - Diference);
}

Vec3 CameraController::PointerWorldPoint() const {
    const Vec3 camera = position();
    if (engine::Input::HasWorldPointerOverride())
        return {engine::Input::WorldPointerX(), engine::Input::WorldPointerY(), camera.z};
    const engine::Camera* view = gameObject().GetComponent<engine::Camera>();
    if (!view) view = engine::Camera::Main();
    if (!view) return camera;
    return view->ScreenToWorldPoint(engine::Input::PointerX(), engine::Input::PointerY());
}

void CameraController::Follow() {
    // The clamp keeps a long frame from overshooting the player.
    const float t = std::clamp(cameraSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    const Vec3 c = position();
    const Vec3 target{player->position().x, player->position().y, c.z};
    SetPosition(c + (target - c) * t);
}

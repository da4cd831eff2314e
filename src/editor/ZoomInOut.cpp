/*
 * Steps the main camera's orthographic size between the size it had at Start and twice that. While
 * isZooming is set the camera is also centred on the player; until a player is found nothing
 * moves.
 */
#include "editor/ZoomInOut.h"

#include "board/Player.h"
#include "platform/core/Camera.h"

void ZoomInOut::Awake() {
    player = engine::FindObjectOfType<Player>();
}

void ZoomInOut::Start() {
    isZooming = false;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        initialCameraSize = camera->orthographicSize;
        zoomCameraSize = 2 * initialCameraSize;
    }
}

void ZoomInOut::LateUpdate() {
    if (!player) {
        player = engine::FindObjectOfType<Player>();
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    float& size = camera->orthographicSize;
    if (!isZooming) {
        // A step may pass the limit by less than kStep and the next frame puts it back: with a
        // start size of 5, 5.05 goes to 4.95, then to 5.
        if (size <= initialCameraSize)
            size = initialCameraSize;
        else
            size -= kStep;
        return;
    }
    const engine::Vec3 at = camera->gameObject().position();
    camera->gameObject().SetPosition({player->position().x, player->position().y, at.z});
    if (size >= zoomCameraSize)
        size = zoomCameraSize;
    else
        size += kStep;
}

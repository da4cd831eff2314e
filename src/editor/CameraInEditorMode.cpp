#include "editor/CameraInEditorMode.h"

#include <algorithm>

#include "board/Player.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/ZoomInOut.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/ui/FocusNavigator.h"

using engine::Input;
using engine::Key;

void CameraInEditorMode::Start() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    zoomInOut = gameObject().GetComponent<ZoomInOut>();
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        initialCameraSize = camera->orthographicSize;
        maxZoomCameraSize = 3 * initialCameraSize;
    }
}

engine::Vec2 CameraInEditorMode::ViewCentre() {
    return {engine::Camera::ViewportWidth() * 0.5f, engine::Camera::ViewportHeight() * 0.5f};
}

engine::Vec2 CameraInEditorMode::PointerWorldPoint() {
    if (Input::HasWorldPointerOverride()) return {Input::WorldPointerX(), Input::WorldPointerY()};
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {Input::PointerX(), Input::PointerY()};
    return camera->ScreenToWorldPoint(Input::PointerX(), Input::PointerY()).xy();
}

bool CameraInEditorMode::ZoomBy(float sizeChange, engine::Vec2 screenPoint) {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera || sizeChange == 0) return false;
    const float size = camera->orthographicSize;
    if (sizeChange < 0 && size <= initialCameraSize) return false;
    if (sizeChange > 0 && size >= maxZoomCameraSize) return false;
    const engine::Vec3 before = camera->ScreenToWorldPoint(screenPoint.x, screenPoint.y);
    camera->orthographicSize = std::clamp(size + sizeChange, initialCameraSize, maxZoomCameraSize);
    const engine::Vec3 after = camera->ScreenToWorldPoint(screenPoint.x, screenPoint.y);
    const engine::Vec3 p = position();
    SetPosition({p.x + before.x - after.x, p.y + before.y - after.y, p.z});
    return true;
}

void CameraInEditorMode::LateUpdate() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const bool editing = gameplayManager && gameplayManager->isEditorMode;
    // A held zoom button changes the size by a step a frame, about the middle of the view; at
    // its bound nothing else happens that frame.
    if (editing && isZoomingIn) {
        if (!ZoomBy(-kZoomStep, ViewCentre())) return;
    } else if (editing && isZoomingOut) {
        if (!ZoomBy(kZoomStep, ViewCentre())) return;
    }
    if (editing && TwoFingers(*camera)) return;
    if (editing) {
        Pan(*camera);
        PanWithKeys(*camera);
    } else {
        dragged = secondaryDrag_ = false;
        gestureOrigin_.reset();
        Follow(*camera);
    }
}

bool CameraInEditorMode::TwoFingers(engine::Camera& camera) {
    if (!Input::GestureHeld()) {
        gestureOrigin_.reset();
        return false;
    }
    // Spread apart they zoom in, as much as they spread, about the point between them; moved
    // together they move the view with them: the world point first between them stays there.
    const engine::Vec2 centre{Input::GestureX(), Input::GestureY()};
    const float pinch = Input::Pinch();
    if (pinch > 0 && pinch != 1)
        ZoomBy(camera.orthographicSize / pinch - camera.orthographicSize, centre);
    const engine::Vec2 under = camera.ScreenToWorldPoint(centre.x, centre.y).xy();
    if (!gestureOrigin_) gestureOrigin_ = under;
    const engine::Vec3 p = camera.gameObject().position();
    camera.gameObject().SetPosition(
        {p.x + gestureOrigin_->x - under.x, p.y + gestureOrigin_->y - under.y, p.z});
    // A finger left on the board afterwards drags on from where it is.
    dragged = false;
    return true;
}

void CameraInEditorMode::Pan(engine::Camera& camera) {
    // The right or middle button drags whatever tool is selected, once pressed over the board.
    if (!Input::SecondaryPointerHeld())
        secondaryDrag_ = false;
    else if (!secondaryDrag_ && !dragged && touchPanel && touchPanel->PointerIsOverSurface())
        secondaryDrag_ = true;
    const bool primaryDrag = touchPanel && touchPanel->ActiveElementId() <= 0 &&
                             Input::PointerHeld() && touchPanel->PressIsOnBoard();
    if (!primaryDrag && !secondaryDrag_) {
        dragged = false;
        return;
    }
    const engine::Vec2 under = PointerWorldPoint();
    const engine::Vec3 p = camera.gameObject().position();
    Diference = {under.x - p.x, under.y - p.y, 0};
    if (!dragged) {
        dragged = true;
        Origin = {under.x, under.y, 0};
    }
    // The world point first pressed stays under the pointer for the whole drag.
    camera.gameObject().SetPosition({Origin.x - Diference.x, Origin.y - Diference.y, p.z});
}

void CameraInEditorMode::PanWithKeys(engine::Camera& camera) {
    if (engine::ui::FocusScope::AnyOpen()) return;
    const float dx = float(Input::KeyHeld(Key::Right)) - float(Input::KeyHeld(Key::Left));
    const float dy = float(Input::KeyHeld(Key::Up)) - float(Input::KeyHeld(Key::Down));
    if (dx == 0 && dy == 0) return;
    const float zoom = initialCameraSize > 0 ? camera.orthographicSize / initialCameraSize : 1;
    const float step = kKeyPanSpeed * zoom * engine::World::Current().unscaledDeltaTime();
    const engine::Vec3 p = camera.gameObject().position();
    camera.gameObject().SetPosition({p.x + dx * step, p.y + dy * step, p.z});
}

void CameraInEditorMode::Follow(engine::Camera& camera) {
    if (!player) {
        player = engine::FindObjectOfType<Player>();
        return;
    }
    if (zoomInOut && zoomInOut->IsActiveAndEnabled()) {
        // Held, it keeps the camera on the player itself; let go, it brings the size back.
        if (zoomInOut->isZooming) return;
    } else if (camera.orthographicSize > initialCameraSize) {
        camera.orthographicSize -= kFollowZoomStep;
    }
    const float t = std::clamp(cameraSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vec3 p = camera.gameObject().position();
    const engine::Vec3 target = player->position();
    camera.gameObject().SetPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, p.z});
}

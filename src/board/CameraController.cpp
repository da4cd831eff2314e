#include "board/CameraController.h"

#include <algorithm>
#include <cmath>

#include "board/BoardPlay.h"
#include "board/Player.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"

using engine::Vec3;

namespace {
// The whole-board view keeps half a cell clear around the board.
constexpr float kWholeBoardMargin = 0.5f;
// The share of the screen's height at the top where the HUD's counters and clock sit; the whole
// board is fitted below it.
constexpr float kHudTopBand = 0.16f;
// A zoom this close to the play's is the play's.
constexpr float kZoomSnap = 1e-3f;
}  // namespace

void CameraController::Awake() {
    player = engine::FindObjectOfType<Player>();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
}

void CameraController::Start() {
    if (const engine::Camera* view = View()) playHalfHeight_ = view->orthographicSize;
}

engine::Camera* CameraController::View() const {
    engine::Camera* view = gameObject().GetComponent<engine::Camera>();
    return view ? view : engine::Camera::Main();
}

void CameraController::LateUpdate() {
    const float t = std::clamp(wholeBoardSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    const bool wholeBoard = wholeBoardButtonHeld || engine::Input::KeyHeld(engine::Key::WholeBoard);
    showsWholeBoard_ = wholeBoard && ShowWholeBoard(t);
    if (showsWholeBoard_) return;
    ZoomBack(t);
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
    Diference = p - position();
    if (!dragged) {
        dragged = true;
        Origin = p;
    }
    // Keeps the world point first touched under the pointer.
    SetPosition(Origin - Diference);
}

bool CameraController::WholeBoardView(const BoardExtent& extent, float aspect, Vec3& centre,
                                      float& halfHeight) {
    if (extent.IsEmpty() || aspect <= 0) return false;
    const float halfW = float(extent.maxX - extent.minX + 1) / 2 + kWholeBoardMargin;
    const float halfH = float(extent.maxY - extent.minY + 1) / 2 + kWholeBoardMargin;
    halfHeight = std::max(halfH / (1 - kHudTopBand), halfW / aspect);
    // The board sits in the middle of the part of the screen below the HUD's band.
    centre.x = float(extent.minX + extent.maxX) / 2;
    centre.y = float(extent.minY + extent.maxY) / 2 + halfHeight * kHudTopBand;
    return true;
}

bool CameraController::ShowWholeBoard(float t) {
    engine::Camera* view = View();
    if (!view || !gameplayManager) return false;
    const float aspect =
        float(engine::Camera::ViewportWidth()) / float(engine::Camera::ViewportHeight());
    Vec3 centre;
    float halfHeight = 0;
    if (!WholeBoardView(gameplayManager->boardExtent, aspect, centre, halfHeight)) return false;
    dragged = false;
    isFollowing_ = false;
    const Vec3 c = position();
    centre.z = c.z;
    SetPosition(c + (centre - c) * t);
    view->orthographicSize += (halfHeight - view->orthographicSize) * t;
    return true;
}

void CameraController::ZoomBack(float t) {
    engine::Camera* view = View();
    if (!view || playHalfHeight_ <= 0) return;
    view->orthographicSize += (playHalfHeight_ - view->orthographicSize) * t;
    // Back on the exact size, so cells are drawn as wide as before the whole-board view.
    if (std::abs(view->orthographicSize - playHalfHeight_) < kZoomSnap)
        view->orthographicSize = playHalfHeight_;
}

Vec3 CameraController::PointerWorldPoint() const {
    const Vec3 camera = position();
    if (engine::Input::HasWorldPointerOverride())
        return {engine::Input::WorldPointerX(), engine::Input::WorldPointerY(), camera.z};
    const engine::Camera* view = View();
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

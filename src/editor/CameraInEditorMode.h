#pragma once
#include <optional>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/core/World.h"

class GameplayManager;
class Player;
class TouchPanelGameGenerator;
class ZoomInOut;
namespace engine {
class Camera;
}

// The editor's camera: while editing it pans with a drag on the board (with no element
// selected, or with the right or middle mouse button whatever is selected, or with the arrow
// keys) and zooms (its buttons, the wheel, a pinch) between its starting size and three times that;
// during a play-test it follows the player and returns to its starting size.
class CameraInEditorMode : public engine::Component {
public:
    // Size change per frame while a zoom button is held, and of the follow's return.
    static constexpr float kZoomStep = 0.05f;
    static constexpr float kFollowZoomStep = 0.1f;
    // Cells a second the keys pan the view at the closest zoom (faster when zoomed out).
    static constexpr float kKeyPanSpeed = 14;

    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<Player> player;
    engine::Vec3 Origin;
    engine::Vec3 Diference;
    float cameraSpeed = 3;
    bool dragged = false;
    float initialCameraSize = 0;
    float maxZoomCameraSize = 0;
    bool isZoomingIn = false;
    bool isZoomingOut = false;
    // The play-test's hold-to-look-around beside it, which then takes the size over.
    engine::Ref<ZoomInOut> zoomInOut;

    void Start() override;
    void LateUpdate() override;

    // Changes the camera's size by sizeChange within its two bounds, keeping the world point
    // under the screen point where it is: the one zoom operation of the buttons, the wheel and
    // any other input (a pinch). False when the bound in that direction is already reached.
    bool ZoomBy(float sizeChange, engine::Vec2 screenPoint);
    // The middle of the view in window pixels.
    static engine::Vec2 ViewCentre();
    // The world point under the primary pointer (or the headless runner's world tap).
    static engine::Vec2 PointerWorldPoint();

private:
    // Two fingers: false when fewer are down.
    bool TwoFingers(engine::Camera& camera);
    void Pan(engine::Camera& camera);
    void PanWithKeys(engine::Camera& camera);
    void Follow(engine::Camera& camera);

    bool secondaryDrag_ = false;
    // The world point between two fingers when they came down.
    std::optional<engine::Vec2> gestureOrigin_;
};

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/core/World.h"

struct BoardExtent;
class BoardPlay;
class Player;
namespace engine {
class Camera;
}

// On the main camera of a play scene: eases after the player so the board scrolls with the
// digger, and while the user is not steering lets a held pointer drag the view instead. While the
// whole-board key or the HUD's whole-board button is held it eases out to show the whole board
// fitted to the screen instead; let go, it eases back in and follows the digger again.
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
    // Held by the HUD's whole-board button (the whole-board key is read here).
    bool wholeBoardButtonHeld = false;
    // Share of the remaining way to the whole-board view, and of the zoom back, covered per second.
    float wholeBoardSpeed = 6;

    bool IsFollowing() const { return isFollowing_; }
    // The camera is showing, or easing out to, the whole board.
    bool ShowsWholeBoard() const { return showsWholeBoard_; }
    void IsFollowing(bool following) { isFollowing_ = following; }

    void Awake() override;
    void Start() override;
    // After every Update, so the camera sees where the player ended up this frame.
    void LateUpdate() override;

    // The camera centre and half height that show the board's extent whole, below the HUD's top
    // band, on a screen of the given shape (width over height); false for an empty extent.
    static bool WholeBoardView(const BoardExtent& extent, float aspect, engine::Vec3& centre,
                               float& halfHeight);

private:
    engine::Vec3 PointerWorldPoint() const;
    void Follow();
    // Eases towards the whole-board view; false when there is no board to show.
    bool ShowWholeBoard(float t);
    // Eases the zoom back to the size the play started with.
    void ZoomBack(float t);
    engine::Camera* View() const;

    bool isFollowing_ = true;
    bool showsWholeBoard_ = false;
    // The camera's half height when the play started: the zoom of following.
    float playHalfHeight_ = 0;
};

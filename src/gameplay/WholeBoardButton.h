#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class CameraController;
namespace engine::ui {
class Button;
}

// The HUD's whole-board button: while it is held the camera shows the whole board; let go, the
// camera eases back to the digger (as with the whole-board key).
class WholeBoardButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<CameraController> cameraController;

    void Awake() override;
    void Start() override;
    void Hold(bool held);
};

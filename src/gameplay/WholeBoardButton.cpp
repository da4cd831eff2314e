/*
 * Passes the button's press and release on to the camera controller as a held flag. Awake has to
 * find the button before Start can attach the two listeners that call Hold.
 */
#include "gameplay/WholeBoardButton.h"

#include "board/CameraController.h"
#include "platform/ui/Button.h"

void WholeBoardButton::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    cameraController = engine::FindObjectOfType<CameraController>();
}

void WholeBoardButton::Start() {
    if (!button) return;
    button->onPointerDown.AddListener([this] { Hold(true); });
    button->onPointerUp.AddListener([this] { Hold(false); });
}

void WholeBoardButton::Hold(bool held) {
    // Looks again on each press or release while Awake's search has found nothing.
    if (!cameraController) cameraController = engine::FindObjectOfType<CameraController>();
    if (cameraController) cameraController->wholeBoardButtonHeld = held;
}

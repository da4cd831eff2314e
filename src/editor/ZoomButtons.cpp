/*
 * Turns two held buttons into two flags of the editor's camera: a press sets the flag and the
 * release clears it. Both Start methods share one template and differ just in the flag they pass.
 */
#include "editor/ZoomButtons.h"

#include "editor/CameraInEditorMode.h"

namespace {

// Binds a button's press and release to one of the camera's two zoom flags.
template <class ZoomButton>
void BindHold(ZoomButton& zoom, bool CameraInEditorMode::*flag) {
    zoom.button = zoom.gameObject().template GetComponent<engine::ui::Button>();
    zoom.cameraInEditorMode = engine::FindObjectOfType<CameraInEditorMode>();
    if (!zoom.button) return;
    // The listeners hold their own copy of this reference and test it at each event.
    const engine::Ref<CameraInEditorMode> camera = zoom.cameraInEditorMode;
    zoom.button->onPointerDown.AddListener([camera, flag] {
        if (camera) camera.get()->*flag = true;
    });
    zoom.button->onPointerUp.AddListener([camera, flag] {
        if (camera) camera.get()->*flag = false;
    });
}

}  // namespace

void ZoomInButton::Start() {
    BindHold(*this, &CameraInEditorMode::isZoomingIn);
}

void ZoomOutButton::Start() {
    BindHold(*this, &CameraInEditorMode::isZoomingOut);
}

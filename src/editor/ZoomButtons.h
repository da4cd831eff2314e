#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

class CameraInEditorMode;

// The editor's hold-down zoom buttons: held, the camera zooms in (or out) a step a frame.
class ZoomInButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<CameraInEditorMode> cameraInEditorMode;

    void Start() override;
};

class ZoomOutButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<CameraInEditorMode> cameraInEditorMode;

    void Start() override;
};

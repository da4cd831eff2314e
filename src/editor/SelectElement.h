#pragma once
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"

class TouchPanelGameGenerator;

// One button of the editor's palette: it selects its tool, or, pressed while its tool is
// selected, the camera tool. The selected tool's button is drawn see-through, without its
// shadow, and framed.
class SelectElement : public engine::Component {
public:
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<engine::ui::Button> button;
    // The tool: 0 the camera tool, 1..12 an element kind, another positive id the eraser.
    int buttonId = 0;
    engine::Color color;
    engine::Ref<engine::ui::UiImage> image;
    engine::Ref<engine::ui::Shadow> shadow;
    // Shown while the button's tool is selected.
    engine::Ref<engine::Object> selectedFrame;

    void Start() override;
    void Update() override;
    void Select();
};

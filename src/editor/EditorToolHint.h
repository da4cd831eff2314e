#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class LevelGeneratorManager;
class TouchPanelGameGenerator;

// The line above the palette that names the selected tool and says what it does, while a board
// is being edited.
class EditorToolHint : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;

    void Start() override;
    void Update() override;

private:
    int shownTool_ = -1;
};

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class LevelGeneratorManager;
class TouchPanelGameGenerator;

// The confirm button of the fence count panel ("Prefabs/FenceInputPanel"): sets how many
// collected diamonds open the fence the drawing surface remembers, then closes the panel.
class SetDiamondsOpenGate : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::InputField> diamondCountToOpen;
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<LevelGeneratorManager> levelGenerator;

    void Start() override;
    void SetDiamondCount();
};

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class GameplayManager;

// The confirm button of the gate count panel ("Prefabs/GateInputPanel"): sets the board's goal,
// the diamonds to collect before the gate opens, then closes the panel.
class SetDiamondsToFinishLevel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::InputField> diamondCountToOpen;
    engine::Ref<GameplayManager> gameplayManager;

    void Start() override;
    void SetDiamondCount();
};

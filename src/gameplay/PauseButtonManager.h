/*
 * Declares the component that forwards a click on its button to the gameplay manager.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

class GameplayManager;

// The HUD's pause button.
class PauseButtonManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    // Filled in Awake, or at a click if still empty.
    engine::Ref<GameplayManager> gameplayManager;

    void Awake() override;
    void Start() override;
    void ShowPausePanel();
};

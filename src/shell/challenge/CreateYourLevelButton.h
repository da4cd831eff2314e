#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

class PlayersChallengeManager;

// The way into the level editor from the players' challenge scene. It can be pressed only when
// the server can be reached, which it asks once, when first active.
class CreateYourLevelButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<PlayersChallengeManager> manager;

    void Awake() override;
    void Start() override;
    // Opens the editor "01_generator" (through the scene's manager, which holds its ways out).
    void GotoCreatePanel();
};

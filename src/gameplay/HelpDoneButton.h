#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
namespace engine::ui {
class Button;
}

// The close button of the time challenge's help picture. Closing marks the help as read for
// good and lets the frozen play run.
class HelpDoneButton : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::ui::Button> button;

    void Awake() override;
    void Start() override;
    void CloseHelp();
};

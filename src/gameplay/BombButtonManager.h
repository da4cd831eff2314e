#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

// The time challenge's bomb button: a click arms the bomb, another disarms it. The armed bomb
// goes off at the next tap on a boulder or a wall (see Stone and Wall).
class BombButtonManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void Start() override;
    void UseBomb();
};

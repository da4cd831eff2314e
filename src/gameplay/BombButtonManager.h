#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class Stone;
namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

// The time challenge's bomb button: a click arms the bomb, another disarms it. The armed bomb
// goes off at the next tap on a boulder or a wall (see Stone and Wall). The bomb key (and the
// gamepad's bomb button) arms it as a click does, and pressed again fires it at the stone
// nearest the digger, as a tap on that stone would; with no stone left it disarms the bomb.
class BombButtonManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void Start() override;
    void Update() override;
    void UseBomb();

    // The stone nearest a point: the lowest of the nearest, then the leftmost; null without one.
    static Stone* NearestStone(engine::Vec3 to);

private:
    void BombKey();
};

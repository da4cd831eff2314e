#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class Player;

// Keys and gamepad directions drive the player's move and cancel operations exactly as the
// on-screen buttons do (a press is a button press, a release a button release); the pause key
// pauses the play while no panel is open (an open panel takes the key itself).
class KeyboardSteering : public engine::Component {
public:
    void Update() override;

private:
    void Pause();
    engine::Ref<Player> player_;
    engine::Ref<GameplayManager> gameplayManager_;
};

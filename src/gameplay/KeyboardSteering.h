#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class Player;

// Keys and gamepad directions drive the player's move and cancel operations exactly as the
// on-screen buttons do (a press is a button press, a release a button release); the pause key
// pauses the play while no panel is open (an open panel takes the key itself). While the play is
// paused (a panel is open or time stands still) the directions are left alone; when it goes on,
// the player takes the directions held at that moment, so nothing pressed and released during
// the pause carries over. In the editor the keys steer only a play-test (editing is a pause of
// its kind), and the pause key is the editor's own.
class KeyboardSteering : public engine::Component {
public:
    void Update() override;

private:
    void Pause();
    // Presses the held directions and releases the others.
    void TakeHeldDirections(Player& player);
    engine::Ref<Player> player_;
    engine::Ref<GameplayManager> gameplayManager_;
    bool wasPaused_ = false;
};

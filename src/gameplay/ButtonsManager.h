#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;

// The move buttons' hub: each button's press and release call one of these, which forward to
// the player's move and cancel operations. It also shows the chosen arrangement of buttons when
// the first touch is seen.
class ButtonsManager : public engine::Component {
public:
    engine::Ref<Player> player;

    void Awake() override;
    // Players' levels create the player after their download, so it is looked for until found.
    void Update() override;

    void MoveUp();
    void CancelMoveUp();
    void MoveDown();
    void CanceMoveDown();
    void MoveLeft();
    void CancelMoveLeft();
    void MoveRight();
    void CancelMoveRight();

private:
    bool shownForTouch_ = false;
};

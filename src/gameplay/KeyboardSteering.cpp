/*
 * Polls the keys each frame and turns presses and releases into calls on the player or the
 * manager. Both are looked up again while their references are empty, so either may appear after
 * this component.
 */
#include "gameplay/KeyboardSteering.h"

#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Input.h"
#include "platform/ui/FocusNavigator.h"

using engine::Input;
using engine::Key;

void KeyboardSteering::Update() {
    if (!gameplayManager_) gameplayManager_ = engine::FindObjectOfType<GameplayManager>();
    // Handled before the player check, so pausing works even with no player in the scene.
    if (Input::KeyPressedThisFrame(Key::Pause)) Pause();
    if (!player_) player_ = engine::FindObjectOfType<Player>();
    Player* p = player_.get();
    if (!p) return;
    struct Binding {
        Key key;
        void (Player::*press)();
        void (Player::*release)();
    };
    static constexpr Binding kBindings[] = {
        {Key::Up, &Player::moveUp, &Player::CancelMoveUp},
        {Key::Down, &Player::moveDown, &Player::CancelMoveDown},
        {Key::Left, &Player::moveLeft, &Player::CancelMoveLeft},
        {Key::Right, &Player::moveRight, &Player::CancelMoveRight},
    };
    for (const auto& b : kBindings) {
        // Release goes before press: if a key does both in one frame, the press comes last and the
        // move stays requested.
        if (Input::KeyReleasedThisFrame(b.key)) (p->*b.release)();
        if (Input::KeyPressedThisFrame(b.key)) (p->*b.press)();
    }
}

void KeyboardSteering::Pause() {
    // An open panel (the pause panel too) takes the key itself and backs out.
    if (!gameplayManager_ || engine::ui::FocusScope::AnyOpen()) return;
    gameplayManager_->ShowPausePanel();
}

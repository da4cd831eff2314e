#include "gameplay/KeyboardSteering.h"

#include "board/Player.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Input.h"
#include "platform/ui/FocusNavigator.h"

using engine::Input;
using engine::Key;

namespace {
struct Binding {
    Key key;
    void (Player::*press)();
    void (Player::*release)();
};
constexpr Binding kBindings[] = {
    {Key::Up, &Player::moveUp, &Player::CancelMoveUp},
    {Key::Down, &Player::moveDown, &Player::CancelMoveDown},
    {Key::Left, &Player::moveLeft, &Player::CancelMoveLeft},
    {Key::Right, &Player::moveRight, &Player::CancelMoveRight},
};
}  // namespace

void KeyboardSteering::Update() {
    if (!gameplayManager_) gameplayManager_ = engine::FindObjectOfType<GameplayManager>();
    // In the editor the keys steer only a play-test, and Escape is the editor's own.
    const GameplayManager* gm = gameplayManager_.get();
    const bool editor = gm && gm->isPlayerChallenge && !gm->isRealPlayerChallengePlay;
    if (editor && gm->isEditorMode) {
        wasPaused_ = true;
        return;
    }
    if (Input::KeyPressedThisFrame(Key::Pause) && !editor) Pause();
    if (!player_) player_ = engine::FindObjectOfType<Player>();
    Player* p = player_.get();
    if (!p) return;
    const bool paused = engine::Time::timeScale() == 0 || engine::ui::FocusScope::AnyOpen();
    if (paused) {
        wasPaused_ = true;
        return;
    }
    if (wasPaused_) {
        wasPaused_ = false;
        TakeHeldDirections(*p);
        return;
    }
    for (const auto& b : kBindings) {
        if (Input::KeyPressedThisFrame(b.key)) (p->*b.press)();
        // After the press: a key pressed and let go within one frame ends released.
        if (Input::KeyReleasedThisFrame(b.key) && !Input::KeyHeld(b.key)) (p->*b.release)();
    }
}

void KeyboardSteering::TakeHeldDirections(Player& player) {
    for (const auto& b : kBindings)
        if (!Input::KeyHeld(b.key)) (player.*b.release)();
    for (const auto& b : kBindings)
        if (Input::KeyHeld(b.key)) (player.*b.press)();
}

void KeyboardSteering::Pause() {
    // An open panel (the pause panel too) takes the key itself and backs out.
    if (!gameplayManager_ || engine::ui::FocusScope::AnyOpen()) return;
    gameplayManager_->ShowPausePanel();
}

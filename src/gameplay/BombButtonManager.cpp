/*
 * Toggles the armed state of the bomb, which lives in the gameplay manager's isBombReady and is
 * mirrored to the animator. A click goes straight to UseBomb. The key goes through BombKey, which
 * arms an unready bomb and otherwise tries to fire it at the stone nearest the player.
 */
#include "gameplay/BombButtonManager.h"

#include <cmath>
#include <tuple>

#include "board/Explosion.h"
#include "board/Player.h"
#include "board/Stone.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Animator.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"

namespace {
// Squared distances are compared in thousandths of a cell.
constexpr float kTieScale = 1000;
}  // namespace

void BombButtonManager::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    anim = gameObject().GetComponent<engine::Animator>();
}

void BombButtonManager::Start() {
    if (button) button->onClick.AddListener([this] { UseBomb(); });
}

void BombButtonManager::Update() {
    // A panel over the play (the pause, the help) takes the keys.
    if (engine::Input::KeyPressedThisFrame(engine::Key::Bomb) && engine::Time::timeScale() != 0 &&
        !engine::ui::FocusScope::AnyOpen())
        BombKey();
}

void BombButtonManager::UseBomb() {
    // The lookup is repeated here in case Awake found no manager.
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (!gameplayManager) return;
    gameplayManager->isBombReady = !gameplayManager->isBombReady;
    if (anim) anim->SetBool("bombReady", gameplayManager->isBombReady);
}

void BombButtonManager::BombKey() {
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (!gameplayManager || !gameplayManager->isBombReady) {
        UseBomb();
        return;
    }
    Player* player = Player::Current();
    Stone* stone = player ? NearestStone(player->position()) : nullptr;
    // UseBomb runs only when nothing was fired: with the bomb armed, its toggle then means disarm.
    // This covers a missing player, no stones and a refused shot.
    if (!stone || !Explosion::FireArmedBomb(*stone, stone->gameplayManger)) UseBomb();
}

Stone* BombButtonManager::NearestStone(engine::Vec3 to) {
    Stone* nearest = nullptr;
    std::tuple<float, float, float> best;
    for (Stone* stone : engine::FindObjectsOfType<Stone>()) {
        const engine::Vec3 p = stone->position();
        // Distances that differ only by the drift of stepped positions are a tie.
        const float distance = std::round((p - to).SqrMagnitude() * kTieScale) / kTieScale;
        // Tuples compare left to right, so y and x matter only at equal distance: 2.0004 and
        // 1.9996 both round to 2, and the smaller y wins.
        const std::tuple<float, float, float> key{distance, p.y, p.x};
        // The first stone is taken without comparing, because best still holds zeros that would
        // beat nearly every real key.
        if (!nearest || key < best) {
            nearest = stone;
            best = key;
        }
    }
    return nearest;
}

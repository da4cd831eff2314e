/*
 * Lets a button arm and disarm the bomb. The state lives in GameplayManager; a click flips it
 * there and the animator copies it.
 */
#include "gameplay/BombButtonManager.h"

#include "gameplay/GameplayManager.h"
#include "platform/core/Animator.h"
#include "platform/ui/Button.h"

void BombButtonManager::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    anim = gameObject().GetComponent<engine::Animator>();
}

void BombButtonManager::Start() {
    if (button) button->onClick.AddListener([this] { UseBomb(); });
}

void BombButtonManager::UseBomb() {
    // Tries again in case no manager was found in Awake; without one the click does nothing.
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (!gameplayManager) return;
    gameplayManager->isBombReady = !gameplayManager->isBombReady;
    if (anim) anim->SetBool("bombReady", gameplayManager->isBombReady);
}

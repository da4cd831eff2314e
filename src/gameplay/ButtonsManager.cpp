/*
 * Passes button presses and releases on to the player, dropping them while there is none. Update
 * keeps looking for a missing player and, once a touch has been seen, tells the button
 * arrangements among its children to show, a single time.
 */
#include "gameplay/ButtonsManager.h"

#include "board/Player.h"
#include "gameplay/ButtonsType.h"
#include "platform/core/Input.h"

void ButtonsManager::Awake() {
    player = engine::FindObjectOfType<Player>();
}

void ButtonsManager::Update() {
    if (!player) player = engine::FindObjectOfType<Player>();
    // The player lookup stays above this return, which ends every later frame once the
    // arrangements have been told.
    if (shownForTouch_ || !engine::Input::TouchSeen()) return;
    // The arrangements hide themselves at their first frame; a touch afterwards brings the
    // chosen one back.
    shownForTouch_ = true;
    // Every arrangement is told; each decides for itself whether it is the chosen one.
    for (engine::Object* child : gameObject().children())
        if (auto* layout = child->GetComponent<ButtonsType>()) layout->ShowForTouch();
}

void ButtonsManager::MoveUp() {
    if (player) player->moveUp();
}

void ButtonsManager::CancelMoveUp() {
    if (player) player->CancelMoveUp();
}

void ButtonsManager::MoveDown() {
    if (player) player->moveDown();
}

void ButtonsManager::CanceMoveDown() {
    if (player) player->CancelMoveDown();
}

void ButtonsManager::MoveLeft() {
    if (player) player->moveLeft();
}

void ButtonsManager::CancelMoveLeft() {
    if (player) player->CancelMoveLeft();
}

void ButtonsManager::MoveRight() {
    if (player) player->moveRight();
}

void ButtonsManager::CancelMoveRight() {
    if (player) player->CancelMoveRight();
}

/*
 * Start settles whether this arrangement is the chosen one, and ShowForTouch relies on that answer
 * to reactivate it later.
 */
#include "gameplay/ButtonsType.h"

#include "platform/core/Input.h"
#include "settings/PlayerPrefsManager.h"

void ButtonsType::Start() {
    chosen_ = PlayerPrefsManager::GetControlsType() == controlsType_;
    gameObject().SetActive(chosen_ && engine::Input::TouchSeen());
}

void ButtonsType::ShowForTouch() {
    if (chosen_) gameObject().SetActive(true);
}

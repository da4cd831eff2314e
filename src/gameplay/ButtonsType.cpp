/*
 * Hides the whole object unless its number is the stored controls type.
 */
#include "gameplay/ButtonsType.h"

#include "settings/PlayerPrefsManager.h"

void ButtonsType::Start() {
    gameObject().SetActive(PlayerPrefsManager::GetControlsType() == controlsType_);
}

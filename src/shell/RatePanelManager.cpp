/*
 * Start decides from the stored flag and count whether the panel stays active; each answer updates
 * one of them and hides the panel.
 */
#include "shell/RatePanelManager.h"

#include "platform/core/Object.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Clipboard.h"
#include "platform/services/OpenUrl.h"
#include "settings/PlayerPrefsManager.h"

void RatePanelManager::Start() {
    // The rate counter has counted this start already: it is created before the panel.
    gameObject().SetActive(PlayerPrefsManager::GetRatingDone() != 1 &&
                           PlayerPrefsManager::GetRatingCount() == kPromptOnCount);
}

void RatePanelManager::RateGameNow() {
    PlayerPrefsManager::SetRatingDone();
    gameObject().SetActive(false);
    engine::OpenUrl(engine::AppSettings::Current().storeLink);
}

void RatePanelManager::RateGameLater() {
    // The done flag stays unset, so the prompt returns once the count has climbed to 4 again.
    PlayerPrefsManager::ResetRatingCount();
    gameObject().SetActive(false);
}

void RatePanelManager::RateGameNever() {
    // Refusing sets the same flag as rating, which also stops the counting.
    PlayerPrefsManager::SetRatingDone();
    gameObject().SetActive(false);
}

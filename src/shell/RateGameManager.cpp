/*
 * Counts a start of the app once per run: Awake claims the single instance, and Start counts only
 * for its holder and only while the rating is not done.
 */
#include "shell/RateGameManager.h"

#include "platform/core/Log.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/World.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/MainMenuManager.h"

RateGameManager* RateGameManager::instance = nullptr;

void RateGameManager::Awake() {
    if (!engine::ClaimSurvivingInstance(this, instance)) return;
    menuManager = engine::FindObjectOfType<MainMenuManager>();
}

void RateGameManager::Start() {
    if (instance != this || PlayerPrefsManager::GetRatingDone() == 1) return;
    PlayerPrefsManager::IncrementRatingCount();
    engine::Log::Debug("rating count: " + std::to_string(PlayerPrefsManager::GetRatingCount()));
    // A count of 4 stays stored for its run; the next start makes it 5, which triggers the reset.
    if (PlayerPrefsManager::GetRatingCount() > kCountCycle) PlayerPrefsManager::ResetRatingCount();
}

void RateGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

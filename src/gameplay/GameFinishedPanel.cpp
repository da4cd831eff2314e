/*
 * Connects the panel's two buttons: one leaves for the start scene by way of the interstitial
 * helper, the other opens the configured store link.
 */
#include "gameplay/GameFinishedPanel.h"

#include "gameplay/Admob.h"
#include "gameplay/SceneNames.h"
#include "platform/services/AppSettings.h"
#include "platform/services/OpenUrl.h"

void GameFinishedPanel::Awake() {
    admob = engine::FindObjectOfType<Admob>();
}

void GameFinishedPanel::BackToMenu() {
    Admob::ShowInterstitialOrLoad(admob.get(), scenes::kStart);
}

void GameFinishedPanel::RateGame() {
    engine::OpenUrl(engine::AppSettings::Current().storeLink);
}

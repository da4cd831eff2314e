#include "gameplay/GameFinishedPanel.h"

#include "gameplay/Admob.h"
#include "platform/services/AppSettings.h"
#include "platform/services/OpenUrl.h"

void GameFinishedPanel::Awake() {
    admob = engine::FindObjectOfType<Admob>();
}

void GameFinishedPanel::BackToMenu() {
    Admob::ShowInterstitialOrLoad(admob.get(), "00_start");
}

void GameFinishedPanel::RateGame() {
    engine::OpenUrl(engine::AppSettings::Current().storeLink);
}

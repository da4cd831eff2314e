#include "gameplay/PausePanelManager.h"

#include "gameplay/Admob.h"
#include "gameplay/GameplayManager.h"

void PausePanelManager::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    admob = engine::FindObjectOfType<Admob>();
}

void PausePanelManager::ResumeGame() {
    engine::Time::SetTimeScale(1);
    engine::Destroy(object());
}

void PausePanelManager::RestartGame() {
    engine::Time::SetTimeScale(1);
    Admob::ShowInterstitialOrLoad(admob.get(), engine::World::Current().activeSceneName());
}

void PausePanelManager::BackToMenu() {
    engine::Time::SetTimeScale(1);
    if (gameplayManager && gameplayManager->isPlayerChallenge) {
        // The browser opens at once, advert or not; a closing advert loads it once more.
        const char* browser = "01_level_player_challenge";
        if (admob) admob->ShowInterstitial(browser);
        engine::SceneManager::LoadScene(browser);
        return;
    }
    Admob::ShowInterstitialOrLoad(admob.get(), "00_start");
}

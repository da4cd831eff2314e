/*
 * Resuming removes the panel and keeps the scene, while restarting and going to the menu load a
 * scene, with an advert where one is available.
 */
#include "gameplay/PausePanelManager.h"

#include "gameplay/Admob.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"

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
    // The target is the active scene's own name, so the same level starts over.
    Admob::ShowInterstitialOrLoad(admob.get(), engine::World::Current().activeSceneName());
}

void PausePanelManager::BackToMenu() {
    engine::Time::SetTimeScale(1);
    if (gameplayManager && gameplayManager->isPlayerChallenge) {
        // The browser opens at once, advert or not; a closing advert loads it once more.
        if (admob) admob->ShowInterstitial(scenes::kPlayerChallenge);
        // Loaded here rather than left to the advert, so leaving works without an Admob object
        // too.
        engine::SceneManager::LoadScene(scenes::kPlayerChallenge);
        return;
    }
    Admob::ShowInterstitialOrLoad(admob.get(), scenes::kStart);
}

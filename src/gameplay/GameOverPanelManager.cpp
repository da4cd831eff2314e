/*
 * Fits the panel to the mode of the play and handles its two ways out, both of which go through
 * the interstitial helper.
 */
#include "gameplay/GameOverPanelManager.h"

#include "gameplay/Admob.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"

void GameOverPanelManager::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    admob = engine::FindObjectOfType<Admob>();
}

void GameOverPanelManager::Start() {
    const bool timeChallenge = gameplayManager && gameplayManager->isTimeChallange;
    if (scoreTexts) scoreTexts->SetActive(timeChallenge);
    if (levelText) levelText->SetActive(!timeChallenge);
}

void GameOverPanelManager::RestartGame() {
    // Score and level live outside the scene, so reloading it would not clear them.
    GameManager::Instance().NewGame();
    Admob::ShowInterstitialOrLoad(admob.get(), engine::World::Current().activeSceneName());
}

void GameOverPanelManager::Home() {
    Admob::ShowInterstitialOrLoad(admob.get(), scenes::kStart);
}

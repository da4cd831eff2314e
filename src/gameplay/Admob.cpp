#include "gameplay/Admob.h"

void Admob::ShowInterstitial(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void Admob::ShowInterstitialOrLoad(Admob* admob, const std::string& sceneName) {
    if (admob)
        admob->ShowInterstitial(sceneName);
    else
        engine::SceneManager::LoadScene(sceneName);
}

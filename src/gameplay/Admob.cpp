/*
 * Requests interstitial adverts in the background and sends scene changes through them. Start
 * launches a routine that asks for an advert at intervals while none is loaded. ShowInterstitial
 * either loads the scene at once or shows the advert and leaves the loading to its onClosed
 * handler.
 */
#include "gameplay/Admob.h"

#include "platform/core/Object.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/World.h"
#include "platform/services/AppSettings.h"

Admob* Admob::instance = nullptr;

void Admob::Awake() {
    if (!engine::ClaimSurvivingInstance(this, instance)) return;
}

void Admob::Start() {
    // A duplicate that did not become the instance must not start a second request loop.
    if (instance != this) return;
    auto& service = engine::AdvertService::Current();
    service.SetMaxAdContentRating(kMaxContentRating);
    service.Initialize([] {});
    StartCoroutine(LoadInterRepeatingIE());
}

void Admob::OnDestroy() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    // A duplicate being destroyed leaves the surviving instance registered.
    if (instance == this) instance = nullptr;
}

engine::Routine Admob::LoadInterRepeatingIE() {
    for (;;) {
        LoadInter();
        co_await engine::WaitForSeconds(kRequestInterval);
    }
}

void Admob::LoadInter() {
    if (!isInterLoaded) RequestInterstitial();
}

void Admob::RequestInterstitial() {
    // A request that is still pending is dropped for a fresh one.
    if (interstitial) interstitial->Destroy();
    interstitial = engine::AdvertService::Current().CreateInterstitial(
        engine::AppSettings::Current().adUnitId);
    if (!interstitial) return;
    // The handlers are set before Load, so even an immediate answer reaches them.
    interstitial->onLoaded = [this] { isInterLoaded = true; };
    interstitial->onFailedToLoad = [this] { isInterLoaded = false; };
    interstitial->onClosed = [this] { engine::SceneManager::LoadScene(targetScene); };
    interstitial->Load();
}

void Admob::ShowInterstitial(const std::string& scene) {
    // Stored first because onClosed reads it later, when this call has long returned.
    targetScene = scene;
    if (!interstitial || !interstitial->IsLoaded()) {
        engine::SceneManager::LoadScene(targetScene);
        return;
    }
    interstitial->Show();
    isInterLoaded = false;
}

void Admob::ShowInterstitialOrLoad(Admob* admob, const std::string& sceneName) {
    if (admob)
        admob->ShowInterstitial(sceneName);
    else
        engine::SceneManager::LoadScene(sceneName);
}

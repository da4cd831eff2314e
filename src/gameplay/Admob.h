#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/AdvertService.h"

// The interstitial advert through which most exits from a play go. One survives scene changes
// (created with the main menu); it keeps one advert loading or ready and shows it, when ready,
// before the scene a panel leaves for.
class Admob : public engine::Component {
public:
    // Seconds between two requests while no advert is ready.
    static constexpr float kRequestInterval = 10;
    // The highest content rating of the adverts asked for: mature audiences.
    static constexpr const char* kMaxContentRating = "MA";

    static Admob* instance;

    std::unique_ptr<engine::InterstitialAd> interstitial;
    bool isInterLoaded = false;
    std::string targetScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Leaves for the scene, after an advert when one is ready; at once otherwise.
    void ShowInterstitial(const std::string& targetScene);
    void LoadInter();

    // For screens that may have been started without the advert component (a scene opened
    // directly): through the component when there is one (the main menu creates it), else the
    // scene loads at once.
    static void ShowInterstitialOrLoad(Admob* admob, const std::string& sceneName);

private:
    engine::Routine LoadInterRepeatingIE();
    void RequestInterstitial();
};

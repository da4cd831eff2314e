#pragma once
#include <string>

#include "platform/core/World.h"

// The interstitial advert component of the app. The advert service itself is not attached yet,
// so no advert is ever ready and every interstitial loads its scene at once.
class Admob : public engine::Component {
public:
    // Shows an advert when one is ready and loads sceneName when it closes; without an advert
    // loads sceneName at once.
    void ShowInterstitial(const std::string& sceneName);

    // For screens that may have been started without the advert component (a scene opened
    // directly): through the component when there is one, else the scene loads at once.
    static void ShowInterstitialOrLoad(Admob* admob, const std::string& sceneName);
};

/*
 * Holds the process-wide advert service and the default one whose adverts never load. Load reports
 * the failure from inside the call, so onFailedToLoad must be set beforehand.
 */
#include "platform/services/AdvertService.h"

namespace engine {
namespace {

class NoInterstitial : public InterstitialAd {
public:
    void Load() override {
        if (onFailedToLoad) onFailedToLoad();
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override { onLoaded = onFailedToLoad = onClosed = nullptr; }
};

std::unique_ptr<AdvertService>& Slot() {
    static std::unique_ptr<AdvertService> service = std::make_unique<NoAdvertService>();
    return service;
}

}  // namespace

AdvertService& AdvertService::Current() {
    return *Slot();
}

void AdvertService::SetCurrent(std::unique_ptr<AdvertService> service) {
    // Null brings back the default, so Current() always has an object to return. The replaced
    // service is destroyed here, which ends references obtained earlier.
    Slot() = service ? std::move(service) : std::make_unique<NoAdvertService>();
}

void NoAdvertService::Initialize(std::function<void()> onDone) {
    if (onDone) onDone();
}

std::unique_ptr<InterstitialAd> NoAdvertService::CreateInterstitial(const std::string&) {
    return std::make_unique<NoInterstitial>();
}

}  // namespace engine

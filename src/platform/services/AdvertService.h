#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One full-screen advert as the advertising service hands it out. Its events arrive on the main
// thread; after Destroy it raises none.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    std::function<void()> onLoaded;
    std::function<void()> onFailedToLoad;
    std::function<void()> onClosed;
    // Starts loading with an empty default request.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// What the game asks of an advertising service.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    // The highest content rating of the adverts asked for ("MA": mature audiences).
    virtual void SetMaxAdContentRating(const std::string& rating) = 0;
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;

    // The service in use: the shipped one never has an advert; tests set a scripted one.
    static AdvertService& Current();
    static void SetCurrent(std::unique_ptr<AdvertService> service);
};

// The desktop build's service: every advert fails to load, so every exit is immediate.
class NoAdvertService : public AdvertService {
public:
    void SetMaxAdContentRating(const std::string&) override {}
    void Initialize(std::function<void()> onDone) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
};

}  // namespace engine

/*
 * Checks the two things that can stand between the player and the next scene: the rate panel,
 * driven by a stored count of app starts, and the interstitial advert handled by Admob. Restart
 * stands for a new app start on the same preferences. For adverts, ScriptedAdverts replaces the
 * platform service, and the test itself fires the load, failure and close callbacks, so each stage
 * can be checked between frames.
 */
#include <gtest/gtest.h>

#include "gameplay/Admob.h"
#include "platform/core/World.h"
#include "platform/services/AdvertService.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/MenuFixture.h"
#include "shell/RateGameManager.h"
#include "shell/RatePanelManager.h"

namespace {

// An advertising service whose adverts load, fail and close when the test says so.
class ScriptedAdverts : public engine::AdvertService {
public:
    struct Ad : engine::InterstitialAd {
        ScriptedAdverts* owner;
        bool loaded = false, shown = false;
        explicit Ad(ScriptedAdverts* o) : owner(o) {}
        // Counts the request and nothing more: the advert stays unloaded until the test sets
        // loaded and calls onLoaded.
        void Load() override { ++owner->loads; }
        bool IsLoaded() const override { return loaded; }
        // Showing uses the advert up, so it no longer counts as loaded.
        void Show() override {
            shown = true;
            loaded = false;
        }
        void Destroy() override { ++owner->destroyed; }
    };
    std::string rating;
    int loads = 0, destroyed = 0;
    // The newest advert, not owned here. It is valid only until the holder of the advert releases
    // it, so tests read it afresh after each request.
    Ad* last = nullptr;
    void SetMaxAdContentRating(const std::string& r) override { rating = r; }
    // Reports done within the call, so the first request needs no waiting for initialisation.
    void Initialize(std::function<void()> onDone) override { onDone(); }
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string&) override {
        auto ad = std::make_unique<Ad>(this);
        last = ad.get();
        return ad;
    }
};

class RateAndAdvertTest : public MenuFixture {
protected:
    ScriptedAdverts* adverts = nullptr;
    // Call before StartMenu, since the menu's first load already sets the rating and requests an
    // advert. The service is owned by AdvertService; adverts only points at it.
    void UseScriptedAdverts() {
        auto service = std::make_unique<ScriptedAdverts>();
        adverts = service.get();
        engine::AdvertService::SetCurrent(std::move(service));
    }
};

TEST_F(RateAndAdvertTest, TheRateCountRunsOneToFourAndStopsOnceDone) {
    std::vector<int> counts;
    for (int start = 0; start < 6; ++start) {
        Restart();
        StartMenu();
        StartMenu();  // a second visit of the menu in the same run counts nothing
        counts.push_back(PlayerPrefsManager::GetRatingCount());
    }
    // Six starts give 1, 2, 3, 4 and then 1, 2: the count wraps after four.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    PlayerPrefsManager::SetRatingDone();
    Restart();
    StartMenu();
    // Still 2, the value of the sixth start, because a finished rating freezes the count.
    EXPECT_EQ(PlayerPrefsManager::GetRatingCount(), 2);
}

TEST_F(RateAndAdvertTest, TheRatePanelShowsOnTheFourthStartAndItsAnswersStick) {
    for (int start = 1; start <= 4; ++start) {
        Restart();
        StartMenu();
        EXPECT_EQ(Shown("RatePanel"), start == 4) << start;
    }
    Click("RateLater");
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_EQ(PlayerPrefsManager::GetRatingCount(), 1);
    // Later has put the count back to 1, so three more starts make it 2, 3 and 4, and the panel is
    // due again.
    for (int start = 0; start < 3; ++start) {
        Restart();
        StartMenu();
    }
    ASSERT_TRUE(Shown("RatePanel"));
    Click("RateNever");
    EXPECT_EQ(PlayerPrefsManager::GetRatingDone(), 1);
    // Five starts are more than a whole cycle of four, so a panel that was merely postponed would
    // show up here.
    for (int start = 0; start < 5; ++start) {
        Restart();
        StartMenu();
        EXPECT_FALSE(Shown("RatePanel"));
    }
}

TEST_F(RateAndAdvertTest, WithoutAnAdvertAnExitIsImmediate) {
    StartMenu();
    ASSERT_NE(Admob::instance, nullptr);
    Admob::instance->ShowInterstitial("01_level_1");
    Step();
    EXPECT_EQ(world().activeSceneName(), "01_level_1");
}

TEST_F(RateAndAdvertTest, AnAdvertIsRequestedReadyShownAndItsCloseLeaves) {
    UseScriptedAdverts();
    StartMenu();
    Admob* admob = Admob::instance;
    ASSERT_NE(admob, nullptr);
    EXPECT_EQ(adverts->rating, "MA");
    EXPECT_EQ(adverts->loads, 1);
    // Requesting: every tick of the timer drops the pending advert for a fresh one.
    Step(int(Admob::kRequestInterval * 40) + 1);
    // The second load and the single destroy belong together: the old advert is given up when its
    // replacement is requested, and last now points at the new one.
    EXPECT_EQ(adverts->loads, 2);
    EXPECT_EQ(adverts->destroyed, 1);
    // Ready: no more requests.
    adverts->last->loaded = true;
    adverts->last->onLoaded();
    EXPECT_TRUE(admob->isInterLoaded);
    // The interval is turned into frames at 40 to the unit, with one frame extra to be past the
    // tick.
    Step(int(Admob::kRequestInterval * 40) + 1);
    EXPECT_EQ(adverts->loads, 2);
    // Shown: the scene waits for the advert to close.
    admob->ShowInterstitial("01_level_1");
    Step();
    EXPECT_TRUE(adverts->last->shown);
    EXPECT_FALSE(admob->isInterLoaded);
    EXPECT_EQ(world().activeSceneName(), "00_start");
    adverts->last->onClosed();
    Step();
    EXPECT_EQ(world().activeSceneName(), "01_level_1");
    EXPECT_EQ(Admob::instance, admob) << "the advert component survives the scene load";
    // Shown and closed: the next exit within the interval finds no advert and leaves at once.
    admob->ShowInterstitial("00_start");
    // No advert is ready now, so a single frame is enough to change the scene.
    Step();
    EXPECT_EQ(world().activeSceneName(), "00_start");
}

TEST_F(RateAndAdvertTest, AFailedLoadIsRetriedAtTheNextTick) {
    UseScriptedAdverts();
    StartMenu();
    adverts->last->onFailedToLoad();
    EXPECT_FALSE(Admob::instance->isInterLoaded);
    // The failure itself requests nothing; the second load comes with the timer.
    Step(int(Admob::kRequestInterval * 40) + 1);
    EXPECT_EQ(adverts->loads, 2);
}

}  // namespace

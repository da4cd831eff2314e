/*
 * Rates a finished classic level by how many players have a better time, then lights and stores
 * the stars. Start sends a numbered level to the server request when the server is reachable; the
 * coroutine waits for the answer, turns it into stars and starts a second coroutine that lights
 * them one by one. An unreachable server or a failed request gives one star and the connection
 * error instead. The two exits leave through the advert helper.
 */
#include "gameplay/ClassicLevelCompletedPanelManager.h"

#include <algorithm>

#include "gameplay/Admob.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"
#include "online/ServerAddress.h"
#include "online/StarsClient.h"
#include "platform/services/Reachability.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

namespace {
// The pause between two stars lighting up, in scaled seconds.
constexpr float kStarInterval = 0.2f;

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// With 10 as the most, 0 better times give 10 stars, 3 give 7, and 12 give 1. A negative count is
// treated as 0.
int ClassicLevelCompletedPanelManager::StarsForBetterTimes(int betterTimes) {
    return std::max(1, kMostStars - std::max(0, betterTimes));
}

void ClassicLevelCompletedPanelManager::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    admob = engine::FindObjectOfType<Admob>();
}

void ClassicLevelCompletedPanelManager::Start() {
    SetShown(connectionErrorText, false);
    if (yourTimeText) yourTimeText->gameObject().SetActive(false);
    // A board that is not a numbered level (a board file) has no rating to ask for or keep.
    if (LevelNo() <= 0) {
        SetShown(getingDataAnimation, false);
        return;
    }
    if (!engine::IsReachable(online::ServerBaseUrl())) {
        StartCoroutine(LightStarsIE(1));
        RecordStars(1);
        ShowConnectionError();
        return;
    }
    StartCoroutine(GetPlayerPositionForThisLevelIE());
}

engine::Routine ClassicLevelCompletedPanelManager::GetPlayerPositionForThisLevelIE() {
    SetShown(getingDataAnimation, true);
    const int level = LevelNo();
    // The time sent is the stored best for the level, which need not be that of the play just
    // finished.
    const float bestTime = PlayerPrefsManager::GetBestClassicTime(level);
    auto request = online::RequestStarsForThisLevel(PlayerPrefsManager::GetPlayerID(), bestTime,
                                                    level, PlayerPrefsManager::GetPlayerName());
    // The request is a local of this coroutine, so it stays alive across the wait while the lambda
    // refers to it.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    SetShown(getingDataAnimation, false);
    if (request->Failed()) {
        StartCoroutine(LightStarsIE(1));
        RecordStars(1);
        ShowConnectionError();
        co_return;
    }
    const std::optional<int> betterTimes = online::CountBetterTimes(request->Text());
    // An answer that is not a list rates nothing.
    if (!betterTimes) co_return;
    const int stars = StarsForBetterTimes(*betterTimes);
    // Nobody is faster, so the stars are shown without the line giving the player's best time.
    if (*betterTimes == 0) {
        RecordStars(stars);
        StartCoroutine(LightStarsIE(stars));
        co_return;
    }
    StartCoroutine(LightStarsIE(stars));
    if (yourTimeText) {
        yourTimeText->text = Constans::GetTranslation("your_best_time") + ": " +
                             online::FloatText(bestTime) + " " +
                             Constans::GetTranslation("seconds");
        yourTimeText->gameObject().SetActive(true);
    }
    // The stars are stored at once, without waiting for the lighting to finish.
    RecordStars(stars);
}

engine::Routine ClassicLevelCompletedPanelManager::LightStarsIE(int count) {
    // The second bound keeps a rating higher than the number of star images from reading past the
    // list.
    for (int i = 0; i < count && i < int(Stars.size()); ++i) {
        SetShown(Stars[size_t(i)], true);
        co_await engine::WaitForSeconds(kStarInterval);
    }
}

void ClassicLevelCompletedPanelManager::ShowConnectionError() {
    SetShown(getingDataAnimation, false);
    SetShown(connectionErrorText, true);
}

void ClassicLevelCompletedPanelManager::RecordStars(int stars) {
    PlayerPrefsManager::SetStarsForLevel(std::to_string(LevelNo()), stars);
}

// Without a manager the level is 0, which Start treats as a board with no rating.
int ClassicLevelCompletedPanelManager::LevelNo() const {
    return gameplayManager ? gameplayManager->ThisClassicLevelNo() : 0;
}

void ClassicLevelCompletedPanelManager::PlayLevelAgain() {
    // Playing again means loading the active scene anew.
    Admob::ShowInterstitialOrLoad(admob.get(), engine::World::Current().activeSceneName());
}

void ClassicLevelCompletedPanelManager::PlayNextLevel() {
    // The last level an int can number has no next one to go to.
    if (const auto next = scenes::NextClassicLevel(LevelNo()))
        Admob::ShowInterstitialOrLoad(admob.get(), scenes::ClassicLevel(*next));
}

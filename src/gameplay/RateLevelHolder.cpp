#include "gameplay/RateLevelHolder.h"

#include "gameplay/GameManager.h"
#include "online/RatingClient.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"

void RateLevelHolder::Start() {
    // A test drive is the author's own board, not yet published; a board file is on no server.
    const GameManager& game = GameManager::Instance();
    if (game.isTestDrive || game.playerChallengeLevelId <= 0) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::ui::Button>* buttons[kStars] = {&star1, &star2, &star3, &star4, &star5};
    void (RateLevelHolder::*handlers[kStars])() = {&RateLevelHolder::Rate1, &RateLevelHolder::Rate2,
                                                   &RateLevelHolder::Rate3, &RateLevelHolder::Rate4,
                                                   &RateLevelHolder::Rate5};
    for (size_t i = 0; i < kStars && i < rateStars.size(); ++i) {
        if (!rateStars[i]) continue;
        *buttons[i] = rateStars[i]->GetComponent<engine::ui::Button>();
        if (*buttons[i])
            (*buttons[i])->onClick.AddListener([this, h = handlers[i]] { (this->*h)(); });
    }
}

void RateLevelHolder::Rate(int stars) {
    for (size_t i = 0; i < rateStars.size(); ++i) {
        if (!rateStars[i]) continue;
        if (auto* image = rateStars[i]->GetComponent<engine::ui::UiImage>())
            image->color = int(i) < stars ? colorYellow : colorWhite;
    }
    StartCoroutine(RateLevelIE(stars));
}

engine::Routine RateLevelHolder::RateLevelIE(int rating) {
    auto request = online::RequestRatePlayerChallengeLevel(
        GameManager::Instance().playerChallengeLevelId, rating, PlayerPrefsManager::GetPlayerID());
    // The answer is not read, and a failure is not reported: the stars stay as chosen.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
}

#include "gameplay/ExtraLivesHolderManager.h"

#include "gameplay/GameplayManager.h"

namespace {
// How often the hearts follow the count, in scaled seconds.
constexpr float kCheckInterval = 0.1f;
}  // namespace

void ExtraLivesHolderManager::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void ExtraLivesHolderManager::Start() {
    StartCoroutine(CheckLivesIE());
}

engine::Routine ExtraLivesHolderManager::CheckLivesIE() {
    for (;;) {
        ShowLives();
        co_await engine::WaitForSeconds(kCheckInterval);
    }
}

void ExtraLivesHolderManager::ShowLives() {
    const int lives = gameplayManager ? gameplayManager->ExtraLives() : 0;
    // More than three cannot be shown with three hearts, so none are, as with none left.
    const int shown = lives >= 1 && lives <= 3 ? lives : 0;
    engine::Ref<engine::Object>* hearts[] = {&oneLive, &twoLives, &threeLives};
    for (int i = 0; i < 3; ++i)
        if (*hearts[i]) (*hearts[i])->SetActive(i < shown);
}

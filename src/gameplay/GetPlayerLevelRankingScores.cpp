/*
 * Runs the ranking exchange for a players' level as one coroutine whose requests go out strictly
 * in turn, so the list is asked for after the new time was sent. UpdateScores is the single way
 * in: it hides the name field, which comes back once a list is shown, and turns test drives away
 * with a message.
 */
#include "gameplay/GetPlayerLevelRankingScores.h"

#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/RankingText.h"
#include "online/PlayerIdentity.h"
#include "online/ScoresClient.h"
#include "settings/PlayerPrefsManager.h"

void GetPlayerLevelRankingScores::Start() {
    ShowMessage(ranking::kDownloading);
    if (gameplayManager && gameplayManager->isPlayerChallenge &&
        gameplayManager->isRealPlayerChallengePlay)
        UpdateScores();
}

void GetPlayerLevelRankingScores::Refresh() {
    UpdateScores();
}

void GetPlayerLevelRankingScores::UpdateScores() {
    ShowEnterNameField(false);
    if (GameManager::Instance().isTestDrive) {
        ShowMessage(ranking::kNotDuringTesting);
        return;
    }
    // Has to precede StartCoroutine, since it would end the new routine as well.
    StopAllCoroutines();
    StartCoroutine(UpdateScoresIE());
}

engine::Routine GetPlayerLevelRankingScores::UpdateScoresIE() {
    const int id = GameManager::Instance().playerChallengeLevelId;
    // A board that is not on the server (a board file) has no ranking there.
    if (id <= 0) {
        ShowMessage("");
        co_return;
    }
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    const float bestTime = PlayerPrefsManager::GetBestPlayerTime(id);
    // Without a positive best time neither the score nor the completion is sent, but the list is
    // still fetched.
    if (bestTime > 0) {
        auto report = online::RequestInsertScorePlayerChallenge(uid, online::PlayerNameForServer(),
                                                                bestTime, id);
        co_await engine::WaitUntil([&report] { return report->IsDone(); });
        // Not final: the completion and the list are still requested, and a readable list replaces
        // this message.
        if (Failed(report)) ShowMessage(ranking::kDownloadError);
        auto completed = online::RequestIncrementPlayerChallengeCompleted(id, uid);
        co_await engine::WaitUntil([&completed] { return completed->IsDone(); });
    }
    auto list = online::RequestPlayerChallengeScoresAroundPlayer(uid, id);
    co_await engine::WaitUntil([&list] { return list->IsDone(); });
    ShowAnswer(list, online::RankingValue::Time);
}

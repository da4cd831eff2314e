#include "gameplay/GetRankingScores.h"

#include "gameplay/GameplayManager.h"
#include "gameplay/RankingText.h"
#include "online/PlayerIdentity.h"
#include "online/ScoresClient.h"
#include "settings/PlayerPrefsManager.h"

void GetRankingScores::Start() {
    ShowMessage(ranking::kDownloading);
    Refresh();
}

void GetRankingScores::Refresh() {
    if (gameplayManager && gameplayManager->isTimeChallange)
        UpdateScoresTime();
    else
        UpdateScoresClassic();
}

void GetRankingScores::UpdateScoresClassic() {
    ShowEnterNameField(false);
    // A routine still waiting on an earlier report would write its older list over this one.
    StopAllCoroutines();
    StartCoroutine(UpdateScoresClassicIE());
}

void GetRankingScores::UpdateScoresTime() {
    ShowEnterNameField(false);
    StopAllCoroutines();
    StartCoroutine(UpdateScoresTimeIE());
}

engine::Routine GetRankingScores::UpdateScoresClassicIE() {
    const int level = gameplayManager ? gameplayManager->ThisClassicLevelNo() : 0;
    // A board that is no numbered level (a board file) has no ranking on the server.
    if (level <= 0) {
        ShowMessage("");
        co_return;
    }
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    const std::string name = online::PlayerNameForServer();
    const float bestTime = PlayerPrefsManager::GetBestClassicTime(level);
    if (bestTime > 0) {
        auto report = online::RequestInsertScore(uid, name, bestTime, level);
        co_await engine::WaitUntil([&report] { return report->IsDone(); });
        // The list is asked for all the same; it may still come.
        if (Failed(report)) ShowMessage(ranking::kDownloadError);
    }
    auto list = online::RequestScoresAroundPlayer(uid, level);
    co_await engine::WaitUntil([&list] { return list->IsDone(); });
    ShowAnswer(list, online::RankingValue::Time);
}

engine::Routine GetRankingScores::UpdateScoresTimeIE() {
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    auto report = online::RequestInsertScoreTime(uid, online::PlayerNameForServer(),
                                                 PlayerPrefsManager::GetHighscore());
    co_await engine::WaitUntil([&report] { return report->IsDone(); });
    if (Failed(report)) ShowMessage(ranking::kDownloadError);
    auto list = online::RequestTimeScoresAroundPlayer(uid);
    co_await engine::WaitUntil([&list] { return list->IsDone(); });
    ShowAnswer(list, online::RankingValue::Score);
}

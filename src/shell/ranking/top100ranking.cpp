#include "shell/ranking/top100ranking.h"

#include <algorithm>

#include "gameplay/RankingText.h"
#include "online/ScoresClient.h"
#include "platform/ui/RectTransform.h"

namespace {
// Room above the first row and below the last.
constexpr float kPad = 24;
}  // namespace

void top100ranking::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    list = gameObject().GetComponentInParent<engine::ui::ScrollList>();
}

void top100ranking::Start() {
    ShowMessage(ranking::kDownloading);
    GetRanking(levelNo_ <= 0 ? 1 : levelNo_);
}

void top100ranking::GetRanking(int level) {
    levelNo_ = level;
    // The list asked for last is the one that shows, however the answers cross.
    StopAllCoroutines();
    if (level == kTimeChallenge)
        StartCoroutine(GetRankingTimeIE());
    else
        StartCoroutine(GetRankingClassicIE(level));
}

engine::Routine top100ranking::GetRankingClassicIE(int level) {
    auto request = online::RequestTopScores(level);
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    ShowAnswer(*request, online::RankingValue::Time);
}

engine::Routine top100ranking::GetRankingTimeIE() {
    auto request = online::RequestTopTimeScores();
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    ShowAnswer(*request, online::RankingValue::Score);
}

void top100ranking::ShowAnswer(const engine::HttpRequest& request, online::RankingValue kind) {
    if (request.Failed()) {
        ShowMessage(ranking::kDownloadError);
        return;
    }
    // An answer of the wrong form leaves what the label shows.
    if (const auto rows = online::ReadTopListRanking(request.Text(), kind))
        ShowList(ranking::TopListText(*rows, kind));
}

void top100ranking::ShowMessage(const std::string& message) {
    ShowList(message);
    if (emptyListHint) emptyListHint->SetActive(false);
}

void top100ranking::ShowList(const std::string& rows) {
    if (text) text->text = rows;
    if (emptyListHint) emptyListHint->SetActive(rows.empty());
    if (!list || !list->content || !text) return;
    // One row a line: the content is as tall as its lines.
    const long lines =
        std::count(rows.begin(), rows.end(), '\n') + (rows.empty() || rows.back() == '\n' ? 0 : 1);
    list->content->sizeDelta.y =
        float(lines) * text->fontSize * engine::ui::UiText::kLineHeight * text->lineSpacing +
        2 * kPad;
    list->SetScrollOffset(0);
}

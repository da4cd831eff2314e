#pragma once
#include "online/ScoresClient.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiText.h"

// The top-100 panel's list: the best rows of one classic level, or of the time challenge
// (level 999), the player's own rows marked.
class top100ranking : public engine::Component {
public:
    static constexpr int kTimeChallenge = 999;

    engine::Ref<engine::ui::UiText> text;
    // The scroll list the label fills; it grows with the rows, and a new list shows its top.
    engine::Ref<engine::ui::ScrollList> list;
    // "no entries yet", shown instead of an empty box while the list is empty.
    engine::Ref<engine::Object> emptyListHint;

    // The level whose list is shown.
    int LevelNo() const { return levelNo_; }

    void Awake() override;
    void Start() override;
    void GetRanking(int level);

private:
    engine::Routine GetRankingClassicIE(int level);
    engine::Routine GetRankingTimeIE();
    // The download error, or the rows of an answer that holds them.
    void ShowAnswer(const engine::HttpRequest& request, online::RankingValue kind);
    void ShowMessage(const std::string& message);
    void ShowList(const std::string& rows);

    int levelNo_ = 0;
};

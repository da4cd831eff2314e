/*
 * Sets what a ranking label and its two companions, the empty-list hint and the name field, show
 * for a message or a finished list request. ShowAnswer picks between ShowMessage and ShowList, and
 * ShowList builds on ShowMessage.
 */
#include "gameplay/RankingLabel.h"

#include "gameplay/GameplayManager.h"
#include "gameplay/RankingText.h"

void RankingLabel::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void RankingLabel::ShowMessage(const std::string& message) {
    if (text) text->text = message;
    if (emptyListHint) emptyListHint->SetActive(false);
}

void RankingLabel::ShowList(const std::string& listText) {
    ShowMessage(listText);
    // Must follow ShowMessage, which always hides the hint.
    if (emptyListHint) emptyListHint->SetActive(listText.empty());
    ShowEnterNameField(true);
}

void RankingLabel::ShowEnterNameField(bool shown) {
    if (EnterNameField) EnterNameField->SetActive(shown);
}

void RankingLabel::ShowAnswer(const std::shared_ptr<engine::HttpRequest>& list,
                              online::RankingValue kind) {
    if (Failed(list)) {
        ShowMessage(ranking::kDownloadError);
        return;
    }
    if (const auto rows = online::ReadPlayerCentredRanking(list->Text(), kind))
        ShowList(ranking::PlayerCentredText(*rows, kind));
}

#include "gameplay/RankingLabel.h"

#include "gameplay/GameplayManager.h"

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
    if (emptyListHint) emptyListHint->SetActive(listText.empty());
    ShowEnterNameField(true);
}

void RankingLabel::ShowEnterNameField(bool shown) {
    if (EnterNameField) EnterNameField->SetActive(shown);
}

/*
 * Polls the running score in each update, so whatever changes the score need not know of this
 * label.
 */
#include "gameplay/DisplayScore.h"

#include "gameplay/GameManager.h"
#include "settings/Constans.h"

void DisplayScore::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void DisplayScore::Update() {
    if (!text) return;
    text->text =
        Constans::GetTranslation("score") + ": " + std::to_string(GameManager::Instance().Score());
}

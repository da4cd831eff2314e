/*
 * Keeps the title in step with the ranking by reading its level in each Update, so no one has to
 * announce a change; the lookup repeats while no ranking is found.
 */
#include "shell/ranking/RankingPanelLevelNo.h"

#include "gameplay/RankingText.h"

void RankingPanelLevelNo::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    top100ranking = engine::FindObjectOfType<::top100ranking>();
}

void RankingPanelLevelNo::Update() {
    if (!top100ranking) top100ranking = engine::FindObjectOfType<::top100ranking>();
    if (!text || !top100ranking) return;
    const int level = top100ranking->LevelNo();
    text->text = level == ::top100ranking::kTimeChallenge
                     ? ranking::kTimeChallengeTitle
                     : ranking::kLevelTitle + std::to_string(level);
}

/*
 * Rewrites the label with the play time on each Update, through references found once in Awake;
 * without both, nothing is written.
 */
#include "gameplay/TimeText.h"

#include "gameplay/GameplayManager.h"

void TimeText::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    text = gameObject().GetComponentInChildren<engine::ui::UiText>();
}

void TimeText::Update() {
    if (!gameplayManager || !text) return;
    text->text = gameplayManager->FloatToTime(gameplayManager->TimeElapsedClassic(), "0:00.0");
}

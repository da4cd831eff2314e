/*
 * Polls the gameplay manager each frame and writes the diamonds still needed into the child text.
 */
#include "gameplay/HowMuchToCollectText.h"

#include <algorithm>

#include "gameplay/GameplayManager.h"

void HowMuchToCollectText::Awake() {
    text = gameObject().GetComponentInChildren<engine::ui::UiText>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

void HowMuchToCollectText::Update() {
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (!gameplayManager || !text) return;
    const GameplayManager& gm = *gameplayManager;
    // Outside the time challenge the count is clamped: 10 needed and 12 collected gives max(0, -2)
    // = 0.
    howMuchToEnd =
        gm.isTimeChallange
            ? gm.DiamondsToCollectTimeChallenge()
            : std::max(0, gm.gemsToFinishClassicAndPlayerChallenge - gm.diamondsCollected);
    text->text = std::to_string(howMuchToEnd);
}

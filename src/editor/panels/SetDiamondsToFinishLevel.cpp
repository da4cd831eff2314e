/*
 * Shows the gameplay manager's diamond goal in the panel's field, then on a click writes the typed
 * number back to the same value. The panel closes only once a number could be read, so an empty or
 * digitless entry leaves both the goal and the panel in place.
 */
#include "editor/panels/SetDiamondsToFinishLevel.h"

#include "editor/panels/DiamondCountField.h"
#include "gameplay/GameplayManager.h"

void SetDiamondsToFinishLevel::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    diamondCountToOpen = diamond_count::FieldAbove(gameObject());
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    if (diamondCountToOpen && gameplayManager)
        diamond_count::Show(*diamondCountToOpen,
                            gameplayManager->gemsToFinishClassicAndPlayerChallenge);
    if (diamondCountToOpen) diamondCountToOpen->ActivateInputField();
    if (button) button->onClick.AddListener([this] { SetDiamondCount(); });
}

void SetDiamondsToFinishLevel::SetDiamondCount() {
    if (!diamondCountToOpen) return;
    const std::optional<int> goal = diamond_count::Read(*diamondCountToOpen);
    if (!goal) return;
    // 0 is a number like any other here and becomes the goal.
    if (gameplayManager) gameplayManager->gemsToFinishClassicAndPlayerChallenge = *goal;
    if (engine::Object* panel = diamond_count::PanelOf(gameObject())) engine::Destroy(panel);
}

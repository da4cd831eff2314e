/*
 * One press handler, hooked up in Start, flips the gameplay manager's isEditorMode flag, zeroes
 * its diamond count and then calls on both managers found there.
 */
#include "editor/StopTestButton.h"

#include "editor/LevelGeneratorManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/ui/Button.h"

void StopTestButton::Start() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { Switch(); });
}

void StopTestButton::Switch() {
    GameplayManager* gm = gameplayManager.get();
    // In editor mode no test is running, so a press changes nothing.
    if (!gm || gm->isEditorMode) return;
    gm->isEditorMode = true;
    gm->diamondsCollected = 0;
    if (levelGeneratorManager) levelGeneratorManager->ClearAfrterTestAndRestoreFromList();
    gm->HideControlsAndHIDWhileTestingInEditor();
}

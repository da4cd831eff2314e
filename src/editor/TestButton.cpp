#include "editor/TestButton.h"

#include "editor/LevelGeneratorManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/ui/Button.h"

void TestButton::Start() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { Switch(); });
}

void TestButton::Switch() {
    GameplayManager* gm = gameplayManager.get();
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    if (!gm || !gm->isEditorMode) return;
    if (editor && (editor->IsBusy() || !editor->HasOpenBoard())) return;
    if (editor) editor->EndStroke();
    gm->playerCanControl = true;
    gm->enteredGate = false;
    gm->isGameOver = false;
    gm->isEditorMode = false;
    gm->gateOpened = false;
    gm->diamondsCollected = 0;
    // The board under test is the one drawn, built and complete: its gate may open.
    gm->isPlayerLevelReadyToPlay = true;
    if (editor) {
        // What the board covers, so stones that fall out of it or lava stop at its edges.
        const level::Extent& bounds = editor->EditedLevel().Bounds();
        gm->boardExtent = {bounds.minX, bounds.minY, bounds.maxX, bounds.maxY};
    }
    gm->ShowControlsAndHIDWhileTestingInEditor();
}

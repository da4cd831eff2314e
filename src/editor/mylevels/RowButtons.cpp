/*
 * Carries a row's board from the list into the editor, the confirmation panels or a test drive.
 * Each button reads its id at the press and not in Start, so the list may fill it in before or
 * after Start runs.
 */
#include "editor/mylevels/RowButtons.h"

#include "editor/LevelGeneratorManager.h"
#include "editor/mylevels/MenuPanelChooseLevelToEdit.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"

namespace {

template <class Action>
void OnPress(engine::Component& c, Action action) {
    if (auto* button = c.gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener(action);
}

}  // namespace

void EditPlayerBoardButton::Start() {
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    OnPress(*this, [this] { Edit(); });
}

void EditPlayerBoardButton::Edit() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    // A press while the manager is busy is dropped, not kept for later.
    if (!editor || editor->IsBusy()) return;
    // The id and the goal are set first: LoadProjectFromDb takes no arguments, so they must be in
    // place when it is called.
    editor->SetBoardId(bid);
    if (gameplayManager)
        gameplayManager->gemsToFinishClassicAndPlayerChallenge = diamondsToCompleteLevel;
    editor->LoadProjectFromDb();
}

void DeletePlayerBoardButton::Start() {
    panel = engine::FindObjectOfType<MenuPanelChooseLevelToEdit>();
    OnPress(*this, [this] { ShowDeleteConfirmPanel(); });
}

void DeletePlayerBoardButton::ShowDeleteConfirmPanel() {
    if (!panel) return;
    panel->levelToDelete = boardToDelete;
    panel->ShowConfirmPanel();
}

void PublicPlayerBoardButton::Start() {
    panel = engine::FindObjectOfType<MenuPanelChooseLevelToEdit>();
    OnPress(*this, [this] { MakeLive(); });
}

void PublicPlayerBoardButton::MakeLive() {
    if (!panel) return;
    // Stored before the call below, which picks the panel to open by this value.
    panel->levelToPublish = boardIdToPublish;
    panel->ShowPublishConfirmPanel();
}

void UserPlayHisLevelButton::Start() {
    OnPress(*this, [this] { TestDrive(); });
}

void UserPlayHisLevelButton::TestDrive() {
    GameManager& game = GameManager::Instance();
    // LoadScene is given just a scene name, so the board id and the test-drive mark are left in
    // GameManager before it.
    game.playerChallengeLevelId = bid;
    game.isTestDrive = true;
    engine::SceneManager::LoadScene(scenes::kPlayerLevel);
}

/*
 * Shows and hides the panels of the editor's home screen and sends the delete and publish
 * requests. A row's button first stores its board id in levelToDelete or levelToPublish and asks
 * for a confirmation; confirming starts a coroutine that shows the loading panel, waits for the
 * request to finish and reloads the scene. Both requests share the flag sending_, so one cannot
 * start while the other is under way.
 */
#include "editor/mylevels/MenuPanelChooseLevelToEdit.h"

#include "gameplay/LoadingPanelManager.h"
#include "online/BoardsClient.h"
#include "platform/core/Log.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Clipboard.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

namespace {

// A panel that is not set is skipped, so callers need no checks of their own.
void Show(const engine::Ref<engine::Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

}  // namespace

void MenuPanelChooseLevelToEdit::Start() {
    Show(deleteLevelConfirmPanel, false);
    Show(publishLevelConfirmPanel, false);
    Show(invitationPanel, false);
    Show(youMustTestPanel, false);
    Show(copiedNote, false);
    loadingPanel = engine::Resources::Load("Prefabs/LoadingPanel");
    canvas = engine::World::Current().Find("Canvas");
}

void MenuPanelChooseLevelToEdit::Update() {
    // Zero or less means no countdown is running, so the note is hidden once, in the frame its
    // time runs out.
    if (copiedNoteLeft_ <= 0) return;
    // Unscaled time keeps the countdown independent of any slowing or stopping of game time.
    copiedNoteLeft_ -= engine::World::Current().unscaledDeltaTime();
    if (copiedNoteLeft_ <= 0) Show(copiedNote, false);
}

void MenuPanelChooseLevelToEdit::ShowConfirmPanel() {
    Show(deleteLevelConfirmPanel, true);
}
void MenuPanelChooseLevelToEdit::CloseConfirmPanel() {
    Show(deleteLevelConfirmPanel, false);
}

// The choice rests on the id alone: 0 opens the must-test panel, 42 the confirmation.
void MenuPanelChooseLevelToEdit::ShowPublishConfirmPanel() {
    // A board that was never finished in a test drive is not published.
    if (levelToPublish <= 0)
        ShowMustTestPanel();
    else
        Show(publishLevelConfirmPanel, true);
}
void MenuPanelChooseLevelToEdit::ClosePublishConfirmPanel() {
    Show(publishLevelConfirmPanel, false);
}

void MenuPanelChooseLevelToEdit::ShowMustTestPanel() {
    Show(youMustTestPanel, true);
}
void MenuPanelChooseLevelToEdit::HideMustTestPanel() {
    Show(youMustTestPanel, false);
}

void MenuPanelChooseLevelToEdit::ShowInvitationPanel() {
    Show(invitationPanel, true);
}
void MenuPanelChooseLevelToEdit::CloseInvitationPanel() {
    Show(invitationPanel, false);
}

void MenuPanelChooseLevelToEdit::SendInvitation() {
    Show(invitationPanel, false);
    // The desktop's share sheet is the clipboard, with a short note that the text is there.
    engine::SetClipboardText(kInvitationText + engine::AppSettings::Current().storeLink);
    Show(copiedNote, true);
    // Sending again while the note still shows starts its 3 seconds afresh.
    copiedNoteLeft_ = kCopiedNoteTime;
}

void MenuPanelChooseLevelToEdit::DeleteLevel() {
    // Further presses are dropped once a delete or publish has begun. The coroutines never clear
    // the flag; they end in a scene reload instead.
    if (sending_) return;
    StartCoroutine(DeleteLevelIE());
}

void MenuPanelChooseLevelToEdit::PublishLevel() {
    if (sending_) return;
    StartCoroutine(PublishLevelIE());
}

void MenuPanelChooseLevelToEdit::ShowLoadingPanel() {
    engine::Object* panel = engine::Instantiate(loadingPanel, {}, canvas.get());
    if (!panel) return;
    // Moved behind its siblings in the canvas's order, so it comes after the panels already there.
    panel->SetAsLastSibling();
    if (auto* waiting = panel->GetComponent<LoadingPanelManager>())
        waiting->SetText(Constans::GetTranslation("please_wait"));
}

engine::Routine MenuPanelChooseLevelToEdit::DeleteLevelIE() {
    sending_ = true;
    CloseConfirmPanel();
    ShowLoadingPanel();
    const auto request =
        online::RequestDeleteUserLevel(levelToDelete, PlayerPrefsManager::GetPlayerID());
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    engine::Log::Debug("delete board " + std::to_string(levelToDelete) + ": " + request->Text());
    // Reloads whether the request succeeded or failed; the outcome goes just to the log.
    ReloadScene();
}

engine::Routine MenuPanelChooseLevelToEdit::PublishLevelIE() {
    sending_ = true;
    ClosePublishConfirmPanel();
    ShowLoadingPanel();
    const auto request =
        online::RequestPublishUserLevel(levelToPublish, PlayerPrefsManager::GetPlayerID());
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    ReloadScene();
}

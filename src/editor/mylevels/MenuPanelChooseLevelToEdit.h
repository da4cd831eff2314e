#pragma once
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

// The editor's home screen ("Prefabs/MenuPanelChooseLevelToEdit"): the player's boards newest
// first, each to edit, test-drive, publish (once tested, after a confirmation) or delete (after
// a confirmation); the invitation, a new board, and the ways out. Delete and publish reload the
// scene, so the list is always the server's.
class MenuPanelChooseLevelToEdit : public engine::Component {
public:
    // How long the note that the invitation went to the clipboard stays, in seconds.
    static constexpr float kCopiedNoteTime = 3;
    // The invitation, with the store link after it.
    static constexpr const char* kInvitationText =
        "{your message here}\nKrumbel 3.0 in Google Play Store:\n";

    engine::Ref<engine::Object> deleteLevelConfirmPanel;
    engine::Ref<engine::Object> publishLevelConfirmPanel;
    engine::Ref<engine::Object> invitationPanel;
    engine::Ref<engine::Object> youMustTestPanel;
    // Shown for a moment once the invitation is on the clipboard.
    engine::Ref<engine::Object> copiedNote;
    const engine::Prefab* loadingPanel = nullptr;
    int levelToDelete = 0;
    // 0 or less: the board is not tested and cannot be published.
    int levelToPublish = 0;
    engine::Ref<engine::Object> canvas;

    void Start() override;
    void Update() override;

    void ShowConfirmPanel();
    void CloseConfirmPanel();
    void ShowPublishConfirmPanel();
    void ClosePublishConfirmPanel();
    void ShowMustTestPanel();
    void HideMustTestPanel();
    void ShowInvitationPanel();
    void CloseInvitationPanel();
    void DeleteLevel();
    void PublishLevel();
    void SendInvitation();

private:
    engine::Routine DeleteLevelIE();
    engine::Routine PublishLevelIE();
    void ShowLoadingPanel();
    float copiedNoteLeft_ = 0;
    bool sending_ = false;
};

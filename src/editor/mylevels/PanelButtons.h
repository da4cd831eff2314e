/*
 * Ties each button class to one method of the panel or of the level manager purely through
 * template arguments, so the class bodies stay empty. BoundButton does the work: its Start hooks
 * the click and looks up the target, and a press looks again if there is none. The bound methods
 * take no arguments, so a board id has to be stored in the target before the press.
 */
#pragma once
#include "editor/LevelGeneratorManager.h"
#include "editor/mylevels/BoundButton.h"
#include "editor/mylevels/MenuPanelChooseLevelToEdit.h"

// The my levels panel's own buttons and the actions they press.
class InviteFriendToPlayYourLevel
    : public BoundButton<MenuPanelChooseLevelToEdit,
                         &MenuPanelChooseLevelToEdit::ShowInvitationPanel> {};
// Deletes the board in levelToDelete, which the row's delete button stored before it opened the
// confirmation.
class ConfirmDeletePanelYesButton
    : public BoundButton<MenuPanelChooseLevelToEdit, &MenuPanelChooseLevelToEdit::DeleteLevel> {};
class ConfirmDeletePanelNoButton
    : public BoundButton<MenuPanelChooseLevelToEdit,
                         &MenuPanelChooseLevelToEdit::CloseConfirmPanel> {};
class ConfirmMakePublicButton
    : public BoundButton<MenuPanelChooseLevelToEdit, &MenuPanelChooseLevelToEdit::PublishLevel> {};
// Leaves levelToPublish as it was; the next press on a row's publish button overwrites it before
// it is read.
class CancelMakePublicButton
    : public BoundButton<MenuPanelChooseLevelToEdit,
                         &MenuPanelChooseLevelToEdit::ClosePublishConfirmPanel> {};
class HideYouMustTestPanelButton
    : public BoundButton<MenuPanelChooseLevelToEdit,
                         &MenuPanelChooseLevelToEdit::HideMustTestPanel> {};
class SendInvitationButton
    : public BoundButton<MenuPanelChooseLevelToEdit, &MenuPanelChooseLevelToEdit::SendInvitation> {
};
class CancelSendInvitation : public BoundButton<MenuPanelChooseLevelToEdit,
                                                &MenuPanelChooseLevelToEdit::CloseInvitationPanel> {
};
// Starts the manager's new-board routine, which then runs on the manager and outlives the
// panel it closes.
class CreateNewLevelButton
    : public BoundButton<LevelGeneratorManager, &LevelGeneratorManager::CreateNewProject> {};
class ExitChooseLevelToEditToPlayerChallnges
    : public BoundButton<LevelGeneratorManager,
                         &LevelGeneratorManager::ExitFromLevelGenetatorToPlayersChallnge> {};

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

class GameplayManager;
class LevelGeneratorManager;
class MenuPanelChooseLevelToEdit;

// The buttons of one row of the my levels panel; the list fills in the row's board.

// Opens the board in the editor with its goal.
class EditPlayerBoardButton : public engine::Component {
public:
    int bid = 0;
    int diamondsToCompleteLevel = 0;
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;
    engine::Ref<GameplayManager> gameplayManager;

    void Start() override;
    void Edit();
};

// Asks whether to delete the board.
class DeletePlayerBoardButton : public engine::Component {
public:
    int boardToDelete = 0;
    engine::Ref<MenuPanelChooseLevelToEdit> panel;

    void Start() override;
    void ShowDeleteConfirmPanel();
};

// Asks whether to publish the board, or says it must be tested first (boardIdToPublish 0).
class PublicPlayerBoardButton : public engine::Component {
public:
    int boardIdToPublish = 0;
    engine::Ref<MenuPanelChooseLevelToEdit> panel;

    void Start() override;
    void MakeLive();
};

// Plays the board as a players' level, as its author's test drive.
class UserPlayHisLevelButton : public engine::Component {
public:
    int bid = 0;

    void Start() override;
    void TestDrive();
};

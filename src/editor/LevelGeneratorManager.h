#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "level/Cell.h"
#include "level/ElementKinds.h"
#include "level/ElementRecords.h"
#include "level/Level.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class LoadingPanelManager;
class LevelEditorElementsPanel;
class TouchPanelGameGenerator;
class TestButton;
class StopTestButton;
class ZoomInButton;
class ZoomOutButton;
class ZoomInOut;
class SaveButton;
class ExitEditorButton;

// The level editor's one manager (scene "01_generator"): it owns the board being edited, makes
// and removes its element objects, switches between editing and play-testing, and runs the
// board's three exchanges with the server (a new board, loading one, saving one). At the start
// and whenever the user leaves an open board it shows the my levels panel.
//
// The board is kept twice, in step: `level` (the board as data, which drawing, undo and the save
// work on) and `inGameElements` (entry i is element i of the level with its object under
// "Holder"). Only this class changes either.
class LevelGeneratorManager : public engine::Component {
public:
    // One placed element: its object and what it was placed as.
    struct Element {
        engine::Ref<engine::Object> ga;
        float posX = 0;
        float posY = 0;
        int elementId = 0;
        // A fence's diamonds to open; 0 for every other element.
        int specialValue = 0;

        engine::Object* ReturnGameObject() const { return ga.get(); }
        int ReturnId() const { return elementId; }
        engine::Vec2 ReturnPos() const { return {posX, posY}; }
        int ReturnSpecialValue() const { return specialValue; }
    };
    using LoadedElements = level::LoadedElements;
    struct LoadedElementsList {
        std::vector<LoadedElements> loadedElements;
    };

    // A stored board holds at most this many elements; a larger one is not sent.
    static constexpr std::size_t kMaxSavedElements = level::kMaxStoredElements;
    // Seconds the loading panel shows before a save's first request and a new board's request.
    static constexpr float kSaveStartDelay = 0.5f;
    static constexpr float kNewBoardDelay = 1.0f;

    int BoardId = 0;
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<LevelEditorElementsPanel> emelentsPanel;
    engine::Ref<TouchPanelGameGenerator> touchPanel;
    engine::Ref<TestButton> testButton;
    engine::Ref<StopTestButton> stopTestButton;
    engine::Ref<ZoomInButton> zoomInButton;
    engine::Ref<ZoomOutButton> zoomOutButton;
    engine::Ref<SaveButton> saveButton;
    engine::Ref<ExitEditorButton> exitEditorButton;
    // The play-test's look-around, which runs only during a play-test.
    engine::Ref<ZoomInOut> zoomInOut;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> tutorialPanel;
    // The twelve element templates by record id (playerPrefab .. motylPrefab); index 0 unused.
    const engine::Prefab* elementPrefabs[level::kLastRecordId + 1] = {};
    engine::Ref<engine::Object> holder;
    std::vector<Element> inGameElements;
    std::vector<Element> tempList;
    bool isProjectSaved = true;
    const engine::Prefab* menuPanelChooseLevelToEdit = nullptr;
    engine::Ref<engine::Object> canvas;
    LoadedElementsList loadedElementsList;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The board being edited, element i being inGameElements[i].
    const level::Level& EditedLevel() const { return level_; }
    // A board is open (made or loaded), as opposed to the my levels panel or the tutorial.
    bool HasOpenBoard() const { return hasOpenBoard_; }
    // A save, a load or a new board is running; another cannot start meanwhile.
    bool IsBusy() const { return busy_; }
    bool IsEditing() const;
    // Rises with every change of the board, so views of it know when to look again.
    unsigned long long Version() const { return version_; }

    // Creates one element object of a record id (nothing for an id outside 1..12) at the cell of
    // position under "Holder"; a fence of specialValue > 0 opens at it. Listed in inGameElements
    // (taking the place of whatever the cell held) and in tempList as asked.
    engine::Object* CreateObject(int objectId, engine::Vec2 position, int specialValue,
                                 bool addToStandardList, bool addToTempList);
    // Draws a tool into a cell: an element kind (1..12) replaces what stood there and moves the
    // player or gate; any other positive id erases. Marks the board unsaved.
    void DrawCell(level::Cell cell, int toolId);
    void ClearAfrterTestAndRestoreFromList();
    void ReinstallFenceAfterChanginOpenValue(engine::Object* fence);

    // Undo and redo work on strokes: everything drawn between BeginStroke and EndStroke (one
    // press), and a fence's new count.
    void BeginStroke();
    void EndStroke();
    // Takes back everything the stroke drew, saved mark included, as if it had not been made (a
    // touch that became a pinch).
    void CancelStroke();
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    void SaveScene();
    void CreateNewProject();
    engine::Routine CreateNewProjectIE();
    void LoadProjectFromDb();
    void SetBoardId(int id) { BoardId = id; }
    void ExitFromLevelGenetator();
    void ExitFromLevelGenetatorToPlayersChallnge();
    void BackToMain();
    void LoadMenuPanel();
    void CloseMenuPanel();
    void DestroyEverything();
    void CleadAllItemsLists();

private:
    engine::Routine SaveSceneIE();
    engine::Routine LoadProjectFromDbIE();
    // The loading panel shown with a text, or hidden.
    LoadingPanelManager* ShowLoadingPanel(const std::string& text);
    void HideLoadingPanel();
    // A save that cannot or did not go through: the message, a close button, the board as drawn
    // and unsaved.
    void StopSaving(const std::string& message);
    // Why the board cannot be stored (too many elements, one too far out); empty when it can.
    std::string SaveRefusal() const;
    // A load or new board that failed: the connection error and a way back to the my levels
    // panel, with nothing of the board left.
    void FailOpening();
    void OpenBoard(level::Level board);
    void CloseBoard();
    // Every element object gone, both lists empty, no board open.
    void ClearBoard();
    // Makes the objects show `target`, keeping the objects of the elements it shares with the
    // board shown now, and makes it the board; gives the board it replaced.
    level::Level ShowLevel(level::Level target);
    Element MakeEntry(const level::Element& e);
    // Removes entry i and its object.
    void RemoveEntry(std::size_t i);
    void Changed();
    void PaintControls();

    level::Level level_;
    EditorHistory history_;
    // The list ShowLevel builds the next one in, kept for its room: a full board's list is over
    // a megabyte, which a fresh allocation would fault in page by page.
    std::vector<Element> spareList_;
    // The board as a stroke found it, until the stroke ends.
    level::Level strokeBefore_;
    bool strokeBeforeSaved_ = true;
    bool inStroke_ = false;
    bool hasOpenBoard_ = false;
    bool busy_ = false;
    unsigned long long version_ = 0;
};

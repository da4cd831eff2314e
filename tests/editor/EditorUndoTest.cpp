/*
 * Checks that undo and redo restore the edited level exactly, list order included, and that the
 * objects in the scene follow it. The tests copy the level before a change, undo it by key or by
 * call, and compare the whole level with the copy. A step is one stroke or one confirmed fence
 * count. The last test runs EditorHistory alone, where a step is a snapshot of the level taken
 * before the change.
 */
#include <gtest/gtest.h>

#include "board/Fence.h"
#include "editor/EditorFixture.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "platform/ui/InputField.h"

namespace {

using engine::Key;
using level::Cell;
using level::Kind;

constexpr int kPlayer = 1, kBrick = 2, kGrass = 3, kStone = 4, kFence = 8, kGate = 9;

class EditorUndoTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        NewBoard();
    }

    // The objects follow the level entry by entry, each in its cell, none left over.
    void ExpectObjectsMatch() const {
        const auto& list = editor().inGameElements;
        const auto& elements = editor().EditedLevel().Elements();
        // The loop below uses one index for both lists, so a difference in size has to end the
        // check here.
        ASSERT_EQ(list.size(), elements.size());
        int standing = 0;
        // Removed objects can stay in the world until they are destroyed, so those are left out.
        // Counting the holder's children finds objects that no longer have a list entry, which the
        // loop below would miss.
        for (auto& o : world.objects())
            if (!o->IsDestroyed() && !o->IsPendingDestroy() && o->parent() == editor().holder.get())
                ++standing;
        EXPECT_EQ(standing, int(elements.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            const engine::Object* o = list[i].ReturnGameObject();
            ASSERT_NE(o, nullptr) << i;
            EXPECT_EQ(o->name, level::KindInfo(elements[i].kind).objectName) << i;
            EXPECT_EQ(o->position().x, float(elements[i].cell.x)) << i;
            EXPECT_EQ(o->position().y, float(elements[i].cell.y)) << i;
            // The count is held twice, in the level entry and in the Fence component, and undo has
            // to restore both.
            if (elements[i].kind == Kind::Fence) {
                EXPECT_EQ(o->GetComponent<Fence>()->diamondsToOpen, elements[i].specialValue) << i;
            }
        }
    }
};

TEST_F(EditorUndoTest, UndoTakesBackAWholeStrokeExactlyAndRedoMakesItAgain) {
    Stroke(kGrass, {{0, 0}, {4, 0}});
    Stroke(kPlayer, {{0, 1}});
    Stroke(kGate, {{4, 1}});
    Stroke(kFence, {{2, 1}});
    editor().isProjectSaved = true;
    const level::Level before = editor().EditedLevel();

    // One stroke over the middle of the grass row (entries from the middle of the list) and
    // over the fence above it.
    Stroke(kStone, {{1, 0}, {2, 0}, {2, 1}});
    const level::Level after = editor().EditedLevel();
    ASSERT_NE(after, before);

    PressKey(Key::Undo);
    EXPECT_EQ(editor().EditedLevel(), before);
    EXPECT_FALSE(editor().isProjectSaved);
    ExpectObjectsMatch();

    PressKey(Key::Redo);
    EXPECT_EQ(editor().EditedLevel(), after);
    ExpectObjectsMatch();
    // Nothing more to redo.
    PressKey(Key::Redo);
    EXPECT_EQ(editor().EditedLevel(), after);
}

TEST_F(EditorUndoTest, UndoPutsAMovedPlayerAndGateBackWhereTheyWere) {
    Stroke(kPlayer, {{0, 1}});
    Stroke(kGate, {{6, 1}});
    Stroke(kBrick, {{0, 0}, {6, 0}});
    const level::Level before = editor().EditedLevel();
    // The board holds one player, so this stroke moves it twice, yet counts as one step. The
    // gate's stroke also overwrites the brick at (0,0), which its undo must bring back.
    Stroke(kPlayer, {{3, 3}, {4, 3}});
    Stroke(kGate, {{0, 0}});
    editor().Undo();
    editor().Undo();
    EXPECT_EQ(editor().EditedLevel(), before);
    ExpectObjectsMatch();
    EXPECT_EQ(Count("Player"), 1);
    EXPECT_EQ(Count("Gate"), 1);
}

TEST_F(EditorUndoTest, ANewFenceCountIsAStepOfItsOwn) {
    Stroke(kFence, {{1, 1}});
    Stroke(kGrass, {{2, 1}});
    const level::Level before = editor().EditedLevel();
    surface().SetActiveElement(TouchPanelGameGenerator::kCameraTool);
    Tap({1, 1});
    Find("Field")->GetComponent<engine::ui::InputField>()->SetText("5");
    Click("SetButton");
    ASSERT_EQ(editor().EditedLevel().Elements().back().specialValue, 5);
    editor().Undo();
    // One undo restores both the old count and the fence's place before the grass. The grass is
    // still there, so the count was not joined to the stroke before it.
    EXPECT_EQ(editor().EditedLevel(), before);
    ExpectObjectsMatch();
}

TEST_F(EditorUndoTest, AnUndoneStrokeIsForgottenByTheNextOneAndAnEmptyStrokeIsNoStep) {
    Stroke(kGrass, {{0, 0}});
    Stroke(kStone, {{1, 0}});
    editor().Undo();
    Stroke(kBrick, {{2, 0}});
    EXPECT_FALSE(editor().CanRedo());
    // Painting a cell with what it holds changes nothing, so it is no step.
    const bool couldUndo = editor().CanUndo();
    // If this stroke were recorded, the single undo below would take back nothing and the brick
    // would still be at (2,0).
    Stroke(kBrick, {{2, 0}});
    editor().Undo();
    EXPECT_EQ(editor().EditedLevel().KindAt({2, 0}), Kind::None);
    EXPECT_EQ(editor().EditedLevel().KindAt({0, 0}), Kind::Grass);
    EXPECT_TRUE(couldUndo);
    ExpectObjectsMatch();
}

TEST_F(EditorUndoTest, UndoWaitsForThePlayTestAndANewBoardForgetsTheSteps) {
    Stroke(kGrass, {{0, 0}});
    Stroke(kPlayer, {{0, 1}});
    Click("TestButton");
    PressKey(Key::Undo);
    // Both elements are still there, so the key did nothing during the play test. The same key
    // after the stop removes the player.
    EXPECT_EQ(editor().EditedLevel().ElementCount(), 2u);
    Click("StopTestButton");
    PressKey(Key::Undo);
    EXPECT_EQ(editor().EditedLevel().ElementCount(), 1u);
    ExpectObjectsMatch();

    // The exit button is disabled for an unsaved board and is updated in a frame, so the flag is
    // set and one step is run before the click.
    editor().isProjectSaved = true;
    Step();
    Click("ExitButton");
    NewBoard();
    EXPECT_FALSE(editor().CanUndo());
}

TEST_F(EditorUndoTest, TheHistoryKeepsItsNewestStepsWithinItsLimit) {
    EditorHistory history;
    level::Level l;
    for (int i = 0; i < int(EditorHistory::kMaxSteps) + 20; ++i) {
        // Records the board before the change, so snapshot i holds i cells. With 20 more than the
        // limit, snapshots 0 to 19 are dropped and the oldest one left has 20 cells.
        history.Record(l);
        l.Set({i, 0}, Kind::Grass);
    }
    int undone = 0;
    while (history.CanUndo()) {
        level::Level back = history.TakeUndo();
        // The current board is handed over for redo before the older one takes its place; the
        // moved-from level is assigned anew right after.
        history.KeepForRedo(std::move(l));
        l = std::move(back);
        ++undone;
    }
    EXPECT_EQ(undone, int(EditorHistory::kMaxSteps));
    // The oldest kept step is the board of 20 cells.
    EXPECT_EQ(l.ElementCount(), 20u);
}

}  // namespace

/*
 * Draws boards in the editor with simulated strokes and checks that the level's data and the
 * objects in the scene stay in step. Strokes go through the fixture's pointer input to the drawing
 * surface, which changes the edited level, the inGameElements list and the objects under the
 * holder. The later tests start a play-test from the drawn board, let it change things and stop it
 * again. Each test begins on a new board.
 */
#include <gtest/gtest.h>

#include "board/Fence.h"
#include "board/Player.h"
#include "editor/EditorFixture.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/StopTestButton.h"
#include "editor/TestButton.h"
#include "editor/TouchPanelGameGenerator.h"
#include "gameplay/GameplayManager.h"
#include "level/BoardText.h"
#include "platform/core/Input.h"

namespace {

using level::Cell;
using level::Kind;

// These ids serve both as tools for Stroke and as the record ids that the list entries return.
constexpr int kPlayer = 1, kBrick = 2, kGrass = 3, kStone = 4, kDiamond = 5, kFence = 8, kGate = 9,
              kSpider = 11;

class EditorDrawingTest : public EditorFixture {
protected:
    // The base opens the editor scene, and only then is there a button that makes the new board.
    void SetUp() override {
        EditorFixture::SetUp();
        NewBoard();
    }

    // The board as it stands, in the board-file form that a test can read.
    std::string Board() const {
        std::string error;
        // Works on a copy, so setting the mode does not touch the edited level. If writing fails,
        // the error text is returned and shows up in the comparison of the calling test.
        level::Level l = editor().EditedLevel();
        l.mode = level::PlayMode::Classic;
        return level::WriteBoardText(l, error).value_or(error);
    }

    // Every list entry's object stands in its cell, is made from its kind's template, and the
    // entries follow the level's list.
    void ExpectViewInStep() const {
        const auto& list = editor().inGameElements;
        const auto& elements = editor().EditedLevel().Elements();
        // Must stop here on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(list.size(), elements.size());
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Object* o = list[i].ReturnGameObject();
            ASSERT_NE(o, nullptr);
            EXPECT_FALSE(o->IsPendingDestroy());
            EXPECT_EQ(o->name, level::KindInfo(elements[i].kind).objectName);
            EXPECT_EQ(o->parent(), editor().holder.get());
            EXPECT_EQ(o->position(),
                      (engine::Vec3{float(elements[i].cell.x), float(elements[i].cell.y), 0}));
            EXPECT_EQ(list[i].ReturnId(), level::KindInfo(elements[i].kind).recordId);
            // The count in the level must also have reached the fence component, since that is
            // what a play-test runs with.
            if (elements[i].kind == Kind::Fence) {
                EXPECT_EQ(o->GetComponent<Fence>()->diamondsToOpen, elements[i].specialValue);
            }
        }
    }

    // Element objects standing anywhere in the scene (also ones no list knows).
    int LivingElements() const {
        // Objects whose name is not in the kind table, such as panels, drop out, and explosions
        // and sparkles are left out by name. Objects already marked for destruction do not count.
        int n = 0;
        for (auto& o : world.objects())
            if (!o->IsDestroyed() && !o->IsPendingDestroy() && level::ByName(o->name.str()) &&
                o->name != "Explosion" && o->name != "Sparkle")
                ++n;
        return n;
    }
};

TEST_F(EditorDrawingTest, AStrokePaintsEveryCellItPassesOnceAndMarksTheBoardUnsaved) {
    ASSERT_TRUE(editor().isProjectSaved);
    // Held still for a few frames, then dragged two cells at a time: the cells between are drawn
    // too.
    surface().SetActiveElement(kGrass);
    // The press draws (0,0) and the three held frames add nothing. The first move adds (1,0) and
    // (2,0), the second (3,1) and (4,2), which makes five.
    Press({0, 0});
    Step(3);
    MoveTo({2, 0});
    MoveTo({4, 2});
    Release();
    EXPECT_EQ(editor().EditedLevel().ElementCount(), 5u);
    EXPECT_EQ(editor().EditedLevel().KindAt({3, 1}), Kind::Grass);
    EXPECT_FALSE(editor().isProjectSaved);
    ExpectViewInStep();
}

TEST_F(EditorDrawingTest, PaintingOverACellReplacesWhatStoodThereAtTheEndOfTheList) {
    // The list goes from stone, to stone and brick, to brick and grass: the new grass is appended
    // and does not take over the stone's place.
    Stroke(kStone, {{1, 0}});
    Stroke(kBrick, {{2, 0}});
    Stroke(kGrass, {{1, 0}});
    const auto& list = editor().inGameElements;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ReturnId(), kBrick);
    EXPECT_EQ(list[1].ReturnId(), kGrass);
    // The stone's object must be gone too, not just its list entry.
    EXPECT_EQ(Count("Stone"), 0);
    ExpectViewInStep();
}

TEST_F(EditorDrawingTest, APlayerOrAGateDrawnElsewhereMovesEveryOtherKindMayRepeat) {
    Stroke(kPlayer, {{0, 0}});
    Stroke(kGate, {{5, 0}});
    Stroke(kStone, {{1, 0}, {2, 0}});
    Stroke(kPlayer, {{0, 3}});
    // The stroke passes two cells, so the gate is put in (5,3) and moves on to (6,3). Only the
    // last cell keeps it.
    Stroke(kGate, {{5, 3}, {6, 3}});
    const level::Level& l = editor().EditedLevel();
    EXPECT_EQ(l.Count(Kind::Player), 1);
    EXPECT_EQ(l.Find(Kind::Player)->cell, (Cell{0, 3}));
    EXPECT_EQ(l.Count(Kind::Gate), 1);
    EXPECT_EQ(l.Find(Kind::Gate)->cell, (Cell{6, 3}));
    EXPECT_EQ(l.Count(Kind::Stone), 2);
    EXPECT_EQ(Count("Player"), 1);
    EXPECT_EQ(Count("Gate"), 1);
    ExpectViewInStep();
}

TEST_F(EditorDrawingTest, TheEraserClearsCellsAndAnEmptyOneOnlyMarksTheBoardUnsaved) {
    Stroke(kGrass, {{0, 0}, {1, 0}, {2, 0}});
    Stroke(TouchPanelGameGenerator::kEraserTool, {{1, 0}});
    // Erasing the middle of three grass cells leaves a gap, written as a space between the two
    // dots.
    EXPECT_EQ(Board(), "goal 0\nmap\n. .\n");
    // Set by hand, so that the next stroke can be seen to clear it even though it removes nothing.
    editor().isProjectSaved = true;
    Stroke(TouchPanelGameGenerator::kEraserTool, {{5, 5}});
    EXPECT_FALSE(editor().isProjectSaved);
    EXPECT_EQ(editor().EditedLevel().ElementCount(), 2u);
    ExpectViewInStep();
}

TEST_F(EditorDrawingTest, IdsOutsideTheTableCreateNothingAndDrawAsTheEraser) {
    // The number row picks the ids 1 to 12, so 0 and 13 lie right beside that range.
    for (int id : {0, 13, -1, 100, 255}) {
        SCOPED_TRACE(id);
        // Both lists are asked for, yet neither may receive an entry for an unknown id.
        EXPECT_EQ(editor().CreateObject(id, {3, 3}, 0, true, true), nullptr);
        EXPECT_TRUE(editor().inGameElements.empty());
        EXPECT_TRUE(editor().tempList.empty());
    }
    Stroke(kGrass, {{3, 3}});
    // Drawing with an unknown id empties the cell, so the grass and its object both disappear.
    editor().DrawCell({3, 3}, 13);
    EXPECT_TRUE(editor().EditedLevel().IsEmpty());
    EXPECT_EQ(LivingElements(), 0);
}

TEST_F(EditorDrawingTest, CreateObjectListsAndBuildsAsAsked) {
    // The first flag adds an entry to inGameElements, the second one to tempList. The two fences
    // go to the first list and the stone only to the second.
    ASSERT_NE(editor().CreateObject(kFence, {2, 1}, 7, true, false), nullptr);
    editor().CreateObject(kFence, {3, 1}, 0, true, false);
    editor().CreateObject(kStone, {4, 1}, 9, false, true);
    ASSERT_EQ(editor().inGameElements.size(), 2u);
    EXPECT_EQ(editor().inGameElements[0].ReturnSpecialValue(), 7);
    // 0 leaves the fence template's own count.
    EXPECT_EQ(editor().inGameElements[1].ReturnGameObject()->GetComponent<Fence>()->diamondsToOpen,
              Fence::kDefaultDiamondsToOpen);
    ASSERT_EQ(editor().tempList.size(), 1u);
    // The stone was given 9, but its entry holds 0, whereas the fence above kept its 7.
    EXPECT_EQ(editor().tempList[0].ReturnSpecialValue(), 0);
    EXPECT_EQ(editor().tempList[0].ReturnPos().x, 4);
    EXPECT_EQ(editor().tempList[0].ReturnPos().y, 1);
}

TEST_F(EditorDrawingTest, StoppingAPlayTestPutsEveryElementBackInItsCellAndOrder) {
    // The player digs right under a stone, collects the diamond, the stone falls after them;
    // the spider wanders; the fence opens at one diamond.
    Stroke(kBrick, {{-1, -1}, {8, -1}});
    Stroke(kGrass, {{0, 0}, {7, 0}});
    Stroke(kPlayer, {{0, 1}});
    Stroke(kDiamond, {{2, 1}});
    Stroke(kStone, {{2, 2}});
    Stroke(kFence, {{4, 1}});
    Stroke(kSpider, {{6, 3}});
    Stroke(kGate, {{7, 1}});
    // A copy, because it is compared with the edited level after the play-test has ended.
    const level::Level drawn = editor().EditedLevel();
    const int objects = LivingElements();

    Click("TestButton");
    ASSERT_FALSE(gm().isEditorMode);
    Step();
    EXPECT_TRUE(Shown("StopTestButton"));
    EXPECT_FALSE(Shown("Palette"));
    EXPECT_TRUE(Shown("ButtonsPanel"));
    Player* player = world.FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    // The player keeps moving right until CancelMoveRight is called.
    player->moveRight();
    ASSERT_TRUE(StepUntil([this] { return gm().diamondsCollected == 1; }, 200));
    // Gives the stone, the spider and the fence time to leave their drawn state, so that stopping
    // has something to put back.
    Step(60);
    player->CancelMoveRight();
    EXPECT_NE(editor().EditedLevel().ElementCount(), 0u);

    Click("StopTestButton");
    EXPECT_TRUE(gm().isEditorMode);
    EXPECT_EQ(gm().diamondsCollected, 0);
    EXPECT_FALSE(Shown("ButtonsPanel"));
    Step();
    EXPECT_EQ(editor().EditedLevel(), drawn);
    // Finds objects left over from the play-test that no list entry refers to, which
    // ExpectViewInStep cannot see.
    EXPECT_EQ(LivingElements(), objects);
    ExpectViewInStep();
    EXPECT_TRUE(editor().tempList.empty());
}

TEST_F(EditorDrawingTest, APlayTestsGateOpensAtTheGoalAndEnteringItEndsOnlyThePlayer) {
    Stroke(kBrick, {{0, 0}, {4, 0}});
    Stroke(kPlayer, {{0, 1}});
    Stroke(kDiamond, {{1, 1}});
    Stroke(kGate, {{2, 1}});
    // One diamond lies between the player and the gate, so a goal of one is met on the way there.
    // It is set before the test starts.
    gm().gemsToFinishClassicAndPlayerChallenge = 1;
    Click("TestButton");
    world.FindObjectOfType<Player>()->moveRight();
    ASSERT_TRUE(StepUntil([this] { return gm().enteredGate; }, 200));
    // The player may disappear some frames after the gate is entered, hence a second wait.
    ASSERT_TRUE(StepUntil([this] { return world.FindObjectOfType<Player>() == nullptr; }, 100));
    EXPECT_FALSE(gm().isGameOver);
    Click("StopTestButton");
    Step();
    // The player removed by the gate must be standing on the board again, exactly once.
    EXPECT_EQ(Count("Player"), 1);
    ExpectViewInStep();
}

TEST_F(EditorDrawingTest, ADeathInAPlayTestEndsNothing) {
    Stroke(kBrick, {{0, 0}, {3, 0}});
    Stroke(kPlayer, {{1, 1}});
    // The stone starts two cells above the player with an empty cell between, so it has room to
    // fall.
    Stroke(kStone, {{1, 3}});
    Click("TestButton");
    Step(120);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_FALSE(gm().isEditorMode);
    EXPECT_TRUE(Shown("StopTestButton"));
}

}  // namespace

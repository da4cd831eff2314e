/*
 * Saves and loads boards against a local test server and checks both ends, the requests sent and
 * the elements stored. A save runs over many frames and sends one request after another: the
 * clear, the inserts in list order, then the board info with the goal. The tests therefore step
 * the world until saving ends, and empty the request log just before the action they measure.
 * Failures come from stopping the server, from a garbled answer and from boards beyond the limits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "online/BoardsClient.h"
#include "online/ServerAddress.h"
#include "platform/services/TestHttpServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "settings/Constans.h"

namespace {

using level::Cell;
using level::Kind;

constexpr int kPlayer = 1, kGrass = 3, kStone = 4, kFence = 8, kGate = 9;

class EditorSaveTest : public EditorFixture {
protected:
    // Opens the fence's count panel with a tap and confirms a count.
    void SetFenceCount(Cell fence, const std::string& typed) {
        // The tap opens the panel only with the camera tool, and the tool stays selected after the
        // helper returns.
        surface().SetActiveElement(TouchPanelGameGenerator::kCameraTool);
        Tap(fence);
        engine::Object* field = Find("Field");
        // On failure this leaves the helper only, so the test goes on with the old count.
        ASSERT_NE(field, nullptr);
        field->GetComponent<engine::ui::InputField>()->SetText(typed);
        Click("SetButton");
    }

    // Every text the loading panel shows, a frame at a time, until the save ends.
    std::vector<std::string> SaveWatchingTheProgress() {
        Click("SaveButton");
        std::vector<std::string> texts;
        // The limit of 4000 frames lets a save that never ends fail the test instead of hanging
        // it.
        for (int frame = 0; frame < 4000 && Saving(); ++frame) {
            world.Step();
            // The answers come over a real connection and need real time, which stepping the world
            // alone does not give them.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            // The loading panel may not exist yet, so the pointer is tested before its text is
            // read.
            if (loading() && Shown("LoadingPanel")) texts.push_back(loading()->Text());
        }
        return texts;
    }
};

TEST_F(EditorSaveTest, ASaveSendsTheClearEveryElementInListOrderAndTheGoalOneAFrame) {
    NewBoard();
    const int board = editor().BoardId;
    ASSERT_GT(board, 0);
    // The strokes make six entries: player, two fences, two grass cells and the gate. After the
    // new count, the order is player, fence at (5,-2), grass, grass, gate, fence at (4,-2).
    Stroke(kPlayer, {{0, 1}});
    Stroke(kFence, {{4, -2}});
    Stroke(kFence, {{5, -2}});
    Stroke(kGrass, {{0, 0}, {1, 0}});
    Stroke(kGate, {{6, 1}});
    // A new count moves the fence to the end of the list; the other keeps the template's count.
    SetFenceCount({4, -2}, "12");
    gm().gemsToFinishClassicAndPlayerChallenge = 3;
    server->TakeRequests();

    const std::vector<std::string> texts = SaveWatchingTheProgress();
    EXPECT_TRUE(editor().isProjectSaved);
    EXPECT_FALSE(Shown("LoadingPanel"));

    const std::vector<std::string> expectedTexts = {"Saving: 0/6", "Saving: 1/6", "Saving: 2/6",
                                                    "Saving: 3/6", "Saving: 4/6", "Saving: 5/6"};
    // The counter shows the element being sent (how many frames each shows is the
    // benchmark's business).
    std::vector<std::string> progress;
    // A text can stay for several frames, so repeats in a row are dropped, as are texts that are
    // not part of the count. The last one is 5/6 because the number is the zero-based index of the
    // element in hand.
    for (const std::string& t : texts)
        if (t.rfind("Saving", 0) == 0 && (progress.empty() || progress.back() != t))
            progress.push_back(t);
    EXPECT_EQ(progress, expectedTexts);

    std::vector<std::string> expectedRequests{"db_clear_board_elements.php"};
    for (int i = 0; i < 6; ++i) expectedRequests.push_back("db_insert_user_board_elements.php");
    expectedRequests.push_back("db_update_user_board_info.php");
    EXPECT_EQ(server->TakeRequests(), expectedRequests);

    // The server holds the board in list order, the fences with their counts.
    const std::vector<level::LoadedElements> stored = StoredElements(board);
    // Stops the test on a wrong size, because the loop below indexes two arrays of six entries.
    ASSERT_EQ(stored.size(), 6u);
    const int ids[] = {kPlayer, kFence, kGrass, kGrass, kGate, kFence};
    // The untouched fence is stored with 1 and the changed one with 12. The gate carries 0, as the
    // goal is stored with the board info.
    const int values[] = {0, 1, 0, 0, 0, 12};
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].block_id, ids[i]);
        EXPECT_EQ(stored[i].special_value, values[i]);
    }
    EXPECT_EQ(stored[5].posX, 4);
    EXPECT_EQ(stored[5].posY, -2);
    int goal = 0;
    ASSERT_TRUE(
        online::ReadDiamondsToComplete(Answer(online::RequestDiamondsToComplete(board)), goal));
    EXPECT_EQ(goal, 3);
}

TEST_F(EditorSaveTest, AnEmptyBoardIsNotSentAndKeepsItsSavedFlag) {
    NewBoard();
    Stroke(kStone, {{0, 0}});
    // Drawing and erasing leave no element but do clear the saved flag, so the board is empty and
    // unsaved at once.
    Stroke(TouchPanelGameGenerator::kEraserTool, {{0, 0}});
    ASSERT_FALSE(editor().isProjectSaved);
    server->TakeRequests();
    Save();
    EXPECT_TRUE(server->TakeRequests().empty());
    EXPECT_FALSE(editor().isProjectSaved);
    EXPECT_FALSE(Shown("LoadingPanel"));
}

TEST_F(EditorSaveTest, ASecondSaveCannotStartWhileOneRuns) {
    NewBoard();
    Stroke(kGrass, {{0, 0}, {3, 0}});
    server->TakeRequests();
    Click("SaveButton");
    // Asks again before a frame has run, and once more a frame later, so both the start and the
    // running save are covered.
    editor().SaveScene();
    Step();
    editor().SaveScene();
    ASSERT_TRUE(StepUntil([this] { return !Saving(); }, 1000));
    // The stroke from (0,0) to (3,0) fills the cells between, giving 4 inserts beside one clear
    // and one info request. A second save would add to these 6.
    EXPECT_EQ(server->TakeRequests().size(), 1u + 4u + 1u);
}

TEST_F(EditorSaveTest, ASaveThatFailsPartWayStopsThereAndTheServerKeepsTheBoardBefore) {
    NewBoard();
    const int board = editor().BoardId;
    Stroke(kGrass, {{0, 0}, {2, 0}});
    Save();
    ASSERT_TRUE(editor().isProjectSaved);
    // Adds 6 stones to the 3 saved grass cells, so the next save counts to 9.
    Stroke(kStone, {{0, 1}, {5, 1}});
    const level::Level drawn = editor().EditedLevel();

    // The server goes away in the middle of the inserts.
    Click("SaveButton");
    // At 4/9 the clear and the first inserts have already gone out, so the stop falls truly in the
    // middle.
    ASSERT_TRUE(StepUntil([this] { return loading() && loading()->Text() == "Saving: 4/9"; }, 400));
    server->Stop();
    ASSERT_TRUE(StepUntil([this] { return !Saving(); }, 400));

    EXPECT_TRUE(loading()->ShowsError());
    EXPECT_EQ(loading()->Text(), Constans::GetTranslation("connection_error"));
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(editor().isProjectSaved);
    EXPECT_EQ(editor().EditedLevel(), drawn);
    // The exit button is updated in a frame, and it stays disabled while the board has unsaved
    // changes.
    Step();
    EXPECT_FALSE(Find("ExitButton")->GetComponent<engine::ui::Button>()->interactable);
    // Closing the message leaves the board to be saved again.
    Click("BackButton");
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_TRUE(Shown("SaveButton"));

    server->Start();
    // Three elements are those of the first save: neither the clear nor the inserts of the broken
    // one have changed what the server gives out.
    EXPECT_EQ(StoredElements(board).size(), 3u);
    // And the next save goes through.
    Save();
    EXPECT_TRUE(editor().isProjectSaved);
    EXPECT_EQ(StoredElements(board).size(), 9u);
}

TEST_F(EditorSaveTest,
       ABoardOverTheServersLimitIsRefusedBeforeAnythingIsSentSayingHowManyToRemove) {
    NewBoard();
    const int columns = 101;
    // The <= draws one element more than the limit, 10001 in all. In 101 columns they fill rows 0
    // to 99, with the last at (1,99), so only the number of elements is over a limit and not their
    // position.
    for (int i = 0; i <= int(LevelGeneratorManager::kMaxSavedElements); ++i)
        editor().DrawCell({i % columns, i / columns}, kGrass);
    server->TakeRequests();
    Click("SaveButton");
    ASSERT_TRUE(StepUntil([this] { return !Saving(); }, 200));
    EXPECT_TRUE(server->TakeRequests().empty());
    EXPECT_TRUE(loading()->ShowsError());
    EXPECT_NE(loading()->Text().find("10001"), std::string::npos) << loading()->Text();
    // The space after the 1 keeps a text such as "Remove 10" from matching.
    EXPECT_NE(loading()->Text().find("Remove 1 "), std::string::npos) << loading()->Text();
    EXPECT_FALSE(editor().isProjectSaved);
}

TEST_F(EditorSaveTest, AnElementBeyondWhatAStoredBoardReachesIsRefusedNamingItsCell) {
    NewBoard();
    Stroke(kGrass, {{0, 0}});
    // Draws by cell, since this one is far from where a tap would land. With two elements on the
    // board, only the position can be the reason for the refusal.
    editor().DrawCell({10001, -3}, kStone);
    server->TakeRequests();
    Click("SaveButton");
    ASSERT_TRUE(StepUntil([this] { return !Saving(); }, 200));
    EXPECT_TRUE(server->TakeRequests().empty());
    EXPECT_NE(loading()->Text().find("10001"), std::string::npos) << loading()->Text();
    EXPECT_NE(loading()->Text().find("-3"), std::string::npos) << loading()->Text();
}

TEST_F(EditorSaveTest, ASavedBoardLoadsBackWithItsGoalAndCounts) {
    NewBoard();
    const int board = editor().BoardId;
    Stroke(kPlayer, {{0, 1}});
    Stroke(kFence, {{2, 1}});
    SetFenceCount({2, 1}, "7");
    gm().gemsToFinishClassicAndPlayerChallenge = 4;
    Save();
    const level::Level saved = editor().EditedLevel();
    Click("ExitButton");
    EXPECT_FALSE(editor().HasOpenBoard());
    EXPECT_TRUE(editor().inGameElements.empty());
    ASSERT_TRUE(StepUntil([this] { return Find("EditButton") != nullptr; }));
    Step();
    // Clears the goal left by the editing, so the 4 checked below can come only from the server.
    gm().gemsToFinishClassicAndPlayerChallenge = 0;
    Click("EditButton");
    ASSERT_TRUE(StepUntil([this] { return editor().HasOpenBoard() && !editor().IsBusy(); }));
    EXPECT_EQ(editor().BoardId, board);
    EXPECT_EQ(gm().gemsToFinishClassicAndPlayerChallenge, 4);
    // Compares the entries in order with their counts, so the fence's 7 and the list order are
    // both covered.
    EXPECT_EQ(editor().EditedLevel().Elements(), saved.Elements());
    EXPECT_EQ(editor().loadedElementsList.loadedElements.size(), 2u);
    EXPECT_TRUE(editor().isProjectSaved);
}

TEST_F(EditorSaveTest, AGarbledLoadShowsTheErrorBuildsNothingAndLeadsBackToTheList) {
    // The status 200 says success, so the body alone has to make the load fail.
    TestHttpServer garbled(200, "<html>not a board</html>");
    online::SetServerBaseUrl(garbled.Url("/krumbel/"));
    editor().SetBoardId(5);
    editor().LoadProjectFromDb();
    ASSERT_TRUE(StepUntil([this] { return !editor().IsBusy(); }));
    EXPECT_TRUE(loading()->ShowsError());
    EXPECT_EQ(loading()->Text(), Constans::GetTranslation("connection_error"));
    EXPECT_FALSE(editor().HasOpenBoard());
    EXPECT_TRUE(editor().inGameElements.empty());
    // The list stays hidden behind the error until the message is closed.
    EXPECT_FALSE(Shown("MenuPanelChooseLevelToEdit"));
    Click("BackButton");
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_TRUE(Shown("MenuPanelChooseLevelToEdit"));
}

TEST_F(EditorSaveTest, ANewBoardWithoutTheServerShowsTheErrorAndKeepsTheBoardId) {
    NewBoard();
    const int board = editor().BoardId;
    Click("ExitButton");
    // Stopped only after the first board has its id, so that there is an earlier id to keep.
    server->Stop();
    ASSERT_TRUE(StepUntil([this] { return Find("CreateNewLevelButton") != nullptr; }));
    Click("CreateNewLevelButton");
    ASSERT_TRUE(StepUntil([this] { return loading()->ShowsError(); }));
    // The id changes only when a new one has arrived; a failed request leaves the old one, with no
    // board open.
    EXPECT_EQ(editor().BoardId, board);
    EXPECT_FALSE(editor().HasOpenBoard());
    Click("BackButton");
    EXPECT_TRUE(Shown("MenuPanelChooseLevelToEdit"));
}

TEST_F(EditorSaveTest, ANewBoardKeepsTheGoalOfTheBoardBefore) {
    NewBoard();
    // Set directly and not through the gate's panel, which would mark the board unsaved and so
    // disable the exit button.
    gm().gemsToFinishClassicAndPlayerChallenge = 9;
    Click("ExitButton");
    ASSERT_TRUE(StepUntil([this] { return Find("CreateNewLevelButton") != nullptr; }));
    NewBoard();
    EXPECT_EQ(gm().gemsToFinishClassicAndPlayerChallenge, 9);
    EXPECT_TRUE(editor().EditedLevel().IsEmpty());
}

}  // namespace

namespace {

TEST_F(EditorSaveTest, TheBoardPlayedLastIsBuiltInTheSceneButClearedBeforeABoardOpens) {
    NewBoard();
    Stroke(kGrass, {{0, 0}, {2, 0}});
    Save();
    // As after a test drive of it: the scene's gameplay manager builds it again.
    GameManager::Instance().playerChallengeLevelId = editor().BoardId;
    OpenEditor();
    // Gives the gameplay manager a frame to start before the new board is asked for.
    Step();
    Click("CreateNewLevelButton");
    ASSERT_TRUE(StepUntil([this] { return editor().HasOpenBoard() && !editor().IsBusy(); }));
    Step();
    // Nothing was drawn on the new board, so grass found here would be left from the played one.
    EXPECT_EQ(Count("Grass"), 0);
    EXPECT_TRUE(editor().inGameElements.empty());
    // The instance is shared with code outside this scene, so the id is put back by hand.
    GameManager::Instance().playerChallengeLevelId = 0;
}

}  // namespace

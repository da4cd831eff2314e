/*
 * Drives the editor's panels with simulated taps, clicks and frames, and checks what reaches the
 * edited level, the gameplay manager and the test server. The count panels write a fence's count
 * into the level, but the goal into the gameplay manager. The my levels tests put boards on the
 * server by direct requests, reopen the editor and wait for the list, since answers arrive some
 * frames later. The tutorial tests change the preferences before they reopen the editor. The date
 * formatter is a plain function and is tested without a fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Fence.h"
#include "editor/EditorFixture.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/mylevels/GetThisPlayerLevels.h"
#include "editor/mylevels/MenuPanelChooseLevelToEdit.h"
#include "editor/mylevels/RowButtons.h"
#include "editor/mylevels/UnixTimeStampToDateTime.h"
#include "editor/tutorial/WelcomePanelManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "online/BoardsClient.h"
#include "platform/services/Clipboard.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

namespace {

using level::Cell;
using level::Kind;

// The same numbers select the drawing tool and go to the server as an element's block id.
constexpr int kGrass = 3, kFence = 8, kGate = 9;

// Starts with a fence at (1,1), grass at (2,1) and a gate at (3,1), drawn in that order, so the
// fence is entry 0 of the lists.
class CountPanelTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        NewBoard();
        Stroke(kFence, {{1, 1}});
        Stroke(kGrass, {{2, 1}});
        Stroke(kGate, {{3, 1}});
        // Taps open count panels only with the camera tool; with an element selected the same tap
        // would paint the cell.
        surface().SetActiveElement(TouchPanelGameGenerator::kCameraTool);
        // Drawing has left the board unsaved, so the flag is set by hand to let a test see that a
        // tap alone clears it.
        editor().isProjectSaved = true;
    }

    // Null when no field is found, which Confirm turns into a test failure.
    engine::ui::InputField* Field() const {
        engine::Object* field = Find("Field");
        return field ? field->GetComponent<engine::ui::InputField>() : nullptr;
    }
    // Types into the open panel's field as the keyboard would and confirms.
    void Confirm(const std::string& typed) {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on
        // with its next line.
        ASSERT_NE(Field(), nullptr);
        // The panel opens with the present count as its text, so the field is emptied first and
        // only the typed characters count towards its length.
        Field()->SetText("");
        engine::Input::AddTypedText(typed);
        // The field takes typed text during a frame, so the frame has to run before the button
        // reads the field.
        Step();
        Click("SetButton");
    }
    // Gives -1 when the level has no fence, a value that no test expects as a count.
    int FenceCount() const {
        const level::Element* fence = editor().EditedLevel().Find(Kind::Fence);
        return fence ? fence->specialValue : -1;
    }
};

TEST_F(CountPanelTest, ATapOnTheFenceOpensItsPanelShowingItsCountAndMarksTheBoardUnsaved) {
    Tap({1, 1});
    ASSERT_TRUE(Shown("FenceInputPanel"));
    EXPECT_FALSE(editor().isProjectSaved);
    // The selection refers to the very object in the fence's list entry, not to its cell.
    EXPECT_EQ(surface().selectedFence.get(), editor().inGameElements[0].ReturnGameObject());
    EXPECT_EQ(Field()->text(), "1");
    EXPECT_EQ(Field()->placeholder->text, "1");
}

TEST_F(CountPanelTest, TheFenceTakesUpToThreeDigitsAndMovesToTheEndOfTheList) {
    struct Case {
        const char* typed;
        int count;
    };
    // 0 gives the template's own count; letters are left out as they are typed.
    const Case cases[] = {
        {"12", 12}, {"0", Fence::kDefaultDiamondsToOpen}, {"1a2b3c4", 123}, {"9999", 999}};
    // The cases share one board, so each starts from the count before it. After 12, the 0 must
    // bring the count back to 1. In "1a2b3c4" the digits 1234 remain and the fourth is cut off,
    // giving 123; 9999 becomes 999 in the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Tap(editor().EditedLevel().Find(Kind::Fence)->cell);
        Confirm(c.typed);
        EXPECT_FALSE(Shown("FenceInputPanel"));
        EXPECT_EQ(FenceCount(), c.count);
        // The level's list and the object list must move together, because entries are matched by
        // index. A fence at the end of only one of them would pair its count with another
        // element's object.
        EXPECT_EQ(editor().EditedLevel().Elements().back().kind, Kind::Fence);
        EXPECT_EQ(editor()
                      .inGameElements.back()
                      .ReturnGameObject()
                      ->GetComponent<Fence>()
                      ->diamondsToOpen,
                  c.count);
        EXPECT_EQ(surface().selectedFence.get(), nullptr);
    }
}

TEST_F(CountPanelTest, NothingButLettersOrNothingAtAllLeavesThePanelOpenAndTheCountAlone) {
    Tap({1, 1});
    // One tap serves both rounds, because a refused confirmation keeps the panel open and the
    // second Confirm still finds the field. "abc" never gets into the field, so both rounds end
    // with the same empty text.
    for (const char* typed : {"", "abc"}) {
        SCOPED_TRACE(typed);
        Confirm(typed);
        EXPECT_TRUE(Shown("FenceInputPanel"));
        EXPECT_EQ(Field()->text(), "");
        EXPECT_EQ(FenceCount(), Fence::kDefaultDiamondsToOpen);
    }
}

TEST_F(CountPanelTest, TheGatePanelSetsTheGoalZeroIncluded) {
    // The goal lives in the gameplay manager and not in the gate's level entry, so it is set there
    // before the panel opens and reads it.
    gm().gemsToFinishClassicAndPlayerChallenge = 4;
    Tap({3, 1});
    ASSERT_TRUE(Shown("GateInputPanel"));
    EXPECT_EQ(Field()->text(), "4");
    EXPECT_FALSE(editor().isProjectSaved);
    // Zero is kept as a goal here, while a fence turns a typed 0 into its default count.
    Confirm("0");
    EXPECT_EQ(gm().gemsToFinishClassicAndPlayerChallenge, 0);
    EXPECT_FALSE(Shown("GateInputPanel"));
}

TEST_F(CountPanelTest, EachCountIsWrittenOnceTheGoalBesideTheGateAFenceOnItsBars) {
    gm().gemsToFinishClassicAndPlayerChallenge = 4;
    Tap({1, 1});
    Confirm("12");
    Step(2);
    // There is one fence on the board, so both labels belong to it. The single Badge below shows
    // that the fence gets no badge of its own.
    EXPECT_EQ(Count("FenceCount"), 2);
    ASSERT_EQ(Count("Badge"), 1);
    ASSERT_TRUE(Shown("Badge"));
    EXPECT_EQ(Find("Badge")->GetComponent<engine::ui::UiText>()->text, "<b>4</b>");
}

TEST_F(CountPanelTest, ATapOnAnythingElseOrWithAnElementSelectedOpensNoPanel) {
    // Neither grass nor the empty cell (7,7) has a count to edit. The two taps come first, while
    // the camera tool is still selected.
    Tap({2, 1});
    Tap({7, 7});
    surface().SetActiveElement(kGrass);
    Tap({1, 1});
    EXPECT_FALSE(Shown("FenceInputPanel"));
    EXPECT_FALSE(Shown("GateInputPanel"));
    // The grass painted over the fence.
    EXPECT_EQ(editor().EditedLevel().KindAt({1, 1}), Kind::Grass);
    // A click made while drawing is no tap later: picking the camera tool opens nothing.
    surface().SetActiveElement(kGate);
    Tap({3, 1});
    surface().SetActiveElement(TouchPanelGameGenerator::kCameraTool);
    // These frames give a click left over from drawing the chance to open the gate's panel, which
    // would show up in the check below.
    Step(2);
    EXPECT_FALSE(Shown("GateInputPanel"));
}

// --- The my levels panel

class MyLevelsTest : public EditorFixture {
protected:
    // A board of this player, saved with one element.
    int SavedBoard() {
        // Builds the board by direct server requests instead of drawing it. The id has to come
        // first, since the later requests name it; the last one stores the goal 2, which the edit
        // test finds again after loading.
        const std::string me = PlayerPrefsManager::GetPlayerID();
        const int id = online::ReadNewBoardId(Answer(online::RequestNewBoardId(me))).value_or(0);
        Answer(online::RequestClearBoardElements(id, me));
        Answer(online::RequestInsertBoardElement(id, kGrass, 0, 0, 0, me));
        Answer(online::RequestUpdateBoardInfo(id, 2, me));
        return id;
    }
    void Reopen() {
        OpenEditor();
        // Needs at least one saved board. Before the answer arrives there are 0 rows and 0 boards,
        // which are equal too, so the check for a non-empty list keeps the wait from ending at
        // once.
        ASSERT_TRUE(
            StepUntil([this] { return Rows().size() == Boards().size() && !Boards().empty(); }));
        Step();
    }
    // Returns a copy, and an empty one while no list object exists, so it can be polled while the
    // scene is being replaced.
    std::vector<online::Values> Boards() const {
        auto* list = world.FindObjectOfType<GetThisPlayerLevels>();
        return list ? list->valueList.values : std::vector<online::Values>{};
    }
    std::vector<engine::Object*> Rows() const {
        std::vector<engine::Object*> rows;
        // Objects marked for destruction stay in the world for a while, so they are skipped;
        // otherwise rows of the old list could be counted with the new ones.
        for (auto& o : world.objects())
            if (!o->IsDestroyed() && !o->IsPendingDestroy() &&
                o->name == "UserLevelsHolderEditDelete")
                rows.push_back(o.get());
        return rows;
    }
    // Looks at direct children only and gives null when the name is missing. Press uses its
    // argument without a check, so the name must exist in the row.
    engine::Object* ButtonOf(engine::Object* row, const std::string& name) const {
        for (engine::Object* part : row->children())
            if (part->name == name) return part;
        return nullptr;
    }
    // Clicks the given object directly, because the rows repeat the same button names and a name
    // alone would not tell which board is meant.
    void Press(engine::Object* button) {
        button->GetComponent<engine::ui::Button>()->OnPointerClick();
        Step();
    }
    // True only in the gap after the old panel is gone and before a new one exists. Callers catch
    // that gap first and then wait for the new list to fill.
    bool Reloaded() const {
        return world.FindObjectOfType<MenuPanelChooseLevelToEdit>() == nullptr;
    }
};

TEST_F(MyLevelsTest, RowsListTheNewestBoardFirstWithTheirDateIdAndState) {
    const int older = SavedBoard();
    const int newer = SavedBoard();
    Reopen();
    const std::vector<online::Values> boards = Boards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].id, newer);
    EXPECT_EQ(boards[1].id, older);
    const std::vector<engine::Object*> rows = Rows();
    // Row 0 must show board 0: the rows are built in the order of the received list.
    EXPECT_EQ(rows[0]->GetComponentInChildren<engine::ui::UiText>()->text,
              GetThisPlayerLevels::RowText(boards[0]));
    EXPECT_NE(GetThisPlayerLevels::RowText(boards[0]).find("\nLevel ID: " + std::to_string(newer)),
              std::string::npos);
    // The edit button opens the board with its goal.
    Press(ButtonOf(rows[0], "EditButton"));
    // Loading takes several frames, so both conditions are needed before the goal and the elements
    // can be read.
    ASSERT_TRUE(StepUntil([this] { return editor().HasOpenBoard() && !editor().IsBusy(); }));
    EXPECT_EQ(editor().BoardId, newer);
    EXPECT_EQ(gm().gemsToFinishClassicAndPlayerChallenge, 2);
    EXPECT_EQ(editor().EditedLevel().KindAt({0, 0}), Kind::Grass);
}

TEST_F(MyLevelsTest, APlayerWithoutBoardsGetsAnEmptyListThatSaysSo) {
    // The note is also shown while the list loads, so its being visible is not enough. Only a text
    // other than the waiting one means that the answer has come.
    ASSERT_TRUE(StepUntil([this] {
        return Shown("Note") && Find("Note")->GetComponent<engine::ui::UiText>()->text !=
                                    Constans::GetTranslation("please_wait");
    }));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Find("Note")->GetComponent<engine::ui::UiText>()->text,
              Constans::GetTranslation("my_levels_empty"));
    NewBoard();
    EXPECT_TRUE(editor().HasOpenBoard());
}

TEST_F(MyLevelsTest, AnUntestedBoardShowsTheMustTestPanelAndSendsNothing) {
    SavedBoard();
    Reopen();
    // Taking the requests also empties the log, so what the setup and the reopening sent does not
    // count below.
    server->TakeRequests();
    Press(ButtonOf(Rows()[0], "PublishButton"));
    EXPECT_TRUE(Shown("MustTestPanel"));
    EXPECT_FALSE(Shown("PublishConfirmPanel"));
    Click("CloseButton");
    EXPECT_FALSE(Shown("MustTestPanel"));
    // A request that was wrongly started would need some frames to reach the server and be logged.
    Step(5);
    EXPECT_TRUE(server->TakeRequests().empty());
}

TEST_F(MyLevelsTest, ATestedBoardIsPublishedAfterTheConfirmationAndThenCannotBeAgain) {
    const int board = SavedBoard();
    // The mark is set on the server only, so the editor must be reopened for the list to carry it.
    Answer(online::RequestMakePlayerLevelTested(board, PlayerPrefsManager::GetPlayerID()));
    Reopen();
    ASSERT_EQ(Boards()[0].tested, 1);
    Press(ButtonOf(Rows()[0], "PublishButton"));
    ASSERT_TRUE(Shown("PublishConfirmPanel"));
    Click("NoButton");
    EXPECT_FALSE(Shown("PublishConfirmPanel"));
    Press(ButtonOf(Rows()[0], "PublishButton"));
    server->TakeRequests();
    Click("YesButton");
    ASSERT_TRUE(StepUntil([this] { return Reloaded(); }));
    // The log is read in the gap before the new scene asks for its list. A frame later that
    // request could be in it too, and the comparison with exactly one entry would fail.
    EXPECT_EQ(server->TakeRequests(), (std::vector<std::string>{"db_publish_user_level.php"}));
    Step();
    ASSERT_TRUE(StepUntil([this] { return !Boards().empty() && !Rows().empty(); }));
    Step();
    // The new list reports the board as published, and the row must answer by disabling the
    // button.
    EXPECT_EQ(Boards()[0].is_alive, 1);
    EXPECT_FALSE(
        ButtonOf(Rows()[0], "PublishButton")->GetComponent<engine::ui::Button>()->interactable);
}

TEST_F(MyLevelsTest, ABoardIsDeletedOnlyAfterTheConfirmation) {
    const int board = SavedBoard();
    Reopen();
    Press(ButtonOf(Rows()[0], "DeleteButton"));
    ASSERT_TRUE(Shown("DeleteConfirmPanel"));
    // Opening the confirmation stores the board's id in the panel, and that id is what the yes
    // button later acts on.
    EXPECT_EQ(world.FindObjectOfType<MenuPanelChooseLevelToEdit>()->levelToDelete, board);
    Click("NoButton");
    EXPECT_FALSE(Shown("DeleteConfirmPanel"));
    Press(ButtonOf(Rows()[0], "DeleteButton"));
    server->TakeRequests();
    Click("YesButton");
    ASSERT_TRUE(StepUntil([this] { return Reloaded(); }));
    EXPECT_EQ(server->TakeRequests(), (std::vector<std::string>{"db_delete_user_level.php"}));
    Step();
    // An empty list looks the same before the answer and after the deletion, so the wait goes by
    // the note's text instead.
    ASSERT_TRUE(StepUntil([this] {
        return Shown("Note") && Find("Note")->GetComponent<engine::ui::UiText>()->text ==
                                    Constans::GetTranslation("my_levels_empty");
    }));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(MyLevelsTest, ATestDriveGoesToThePlayersLevelAsItsAuthor) {
    const int board = SavedBoard();
    Reopen();
    Press(ButtonOf(Rows()[0], "TestDriveButton"));
    // The board to play and the test drive flag are handed over through the GameManager instance,
    // not through the editor's objects.
    EXPECT_EQ(GameManager::Instance().playerChallengeLevelId, board);
    EXPECT_TRUE(GameManager::Instance().isTestDrive);
    GameManager::Instance().isTestDrive = false;
}

TEST_F(MyLevelsTest, TheInvitationGoesToTheClipboardWithTheStoreLink) {
    Click("InviteButton");
    ASSERT_TRUE(Shown("InvitationPanel"));
    Click("YesButton");
    EXPECT_FALSE(Shown("InvitationPanel"));
    // rfind from position 0 that gives 0 means "starts with". The text after the invitation is
    // left unchecked here.
    EXPECT_EQ(engine::LastClipboardText().rfind(MenuPanelChooseLevelToEdit::kInvitationText, 0),
              0u);
    EXPECT_TRUE(Shown("CopiedNote"));
}

// The times are in UTC. 951782400 is 11016 whole days, which is 29 February 2000, and one second
// less still falls on the 28th. Day and month keep their leading zero, the hour does not.
TEST(UnixTimeStampToDateTimeTest, DayMonthYearAndAnHourWithoutItsZero) {
    EXPECT_EQ(UnixTimeStampToDateTime(0), "01/01/1970 0:00:00");
    EXPECT_EQ(UnixTimeStampToDateTime(951782399), "28/02/2000 23:59:59");
    EXPECT_EQ(UnixTimeStampToDateTime(951782400), "29/02/2000 0:00:00");
    EXPECT_EQ(UnixTimeStampToDateTime(1700000000), "14/11/2023 22:13:20");
}

// --- The tutorial

class TutorialTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // Must come before the editor is opened again, since the choice between tutorial and
        // editor is made on opening.
        engine::Preferences::SetCurrent(nullptr);
        OpenEditor();
        Step();
    }
    WelcomePanelManager& tutorial() const { return *world.FindObjectOfType<WelcomePanelManager>(); }
    // A page counts only if its parents are active as well, so a hidden tutorial gives 0 whatever
    // page is current.
    int ShownPages() const {
        int n = 0;
        for (const auto& page : tutorial().pages) n += page->ActiveInHierarchy();
        return n;
    }
};

TEST_F(TutorialTest, AFirstVisitShowsTheFirstOfSevenPagesInsteadOfTheEditor) {
    ASSERT_TRUE(Shown("EditorTutorialPanel"));
    EXPECT_EQ(tutorial().pages.size(), 7u);
    EXPECT_EQ(tutorial().pageId, 0);
    EXPECT_EQ(ShownPages(), 1);
    EXPECT_FALSE(Shown("MenuPanelChooseLevelToEdit"));
}

TEST_F(TutorialTest, NextAndPrevMoveOnePageAndStayWithinThePages) {
    // On page 0 going back has no effect, rather than wrapping to the last page.
    tutorial().ShowPrevPage();
    EXPECT_EQ(tutorial().pageId, 0);
    for (int i = 1; i < 7; ++i) {
        tutorial().ShowNextPage();
        EXPECT_EQ(tutorial().pageId, i);
        EXPECT_EQ(ShownPages(), 1);
    }
    // Six steps have led from page 0 to page 6, the last; a seventh must leave it there.
    tutorial().ShowNextPage();
    EXPECT_EQ(tutorial().pageId, 6);
    tutorial().ShowPrevPage();
    EXPECT_EQ(tutorial().pageId, 5);
    EXPECT_TRUE(tutorial().pages[5]->ActiveInHierarchy());
}

TEST_F(TutorialTest, ClosingOnAnyPageEndsItForGoodAndOpensTheEditor) {
    // Closes on the second page, to show that the last one need not be reached.
    tutorial().ShowNextPage();
    tutorial().CloseTutorial();
    Step(2);
    EXPECT_EQ(PlayerPrefsManager::GetTutorialDone(), 1);
    EXPECT_FALSE(Shown("EditorTutorialPanel"));
    EXPECT_TRUE(Shown("MenuPanelChooseLevelToEdit"));
    // Opening again reads the stored mark, so this shows that the end outlasts the scene.
    OpenEditor();
    EXPECT_FALSE(Shown("EditorTutorialPanel"));
}

}  // namespace

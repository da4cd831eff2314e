/*
 * Plays players' levels from download to finish against a server run by the fixture. A board is
 * saved there, its id is put into the game manager, and the play scene fetches the elements and
 * then the goal while a waiting panel is shown. The tests step until that is done and then check
 * the built objects, the requests sent, the stored progress and the scene that follows. Two
 * derived fixtures replace the server's answers with fixed texts and open the editor's scene in
 * place of the play scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/Fence.h"
#include "board/Player.h"
#include "content/scenes/SceneFrame.h"
#include "gameplay/FavouriteButton.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "http/EventServer.h"
#include "online/BoardsClient.h"
#include "online/ServerAddress.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/challenge/UserLevelHolder.h"
#include "support/PlayersLevels.h"

namespace {

// The digger, a diamond and the gate in a row; a fence above, opening at seven.
constexpr const char* kBoard = "goal 1\nfence 1 2 7\nmap\n#####\n#F..#\n#P*G#\n#####\n";
// No board of a fresh server has this id.
constexpr int kNoSuchBoard = 999;

// Helpers look objects up in the world on each call instead of keeping pointers, because most of
// these tests cross a scene change that would leave a kept pointer dangling.
class PlayerLevelTest : public PlayersLevelsTest {
protected:
    void Play(int board, bool testDrive = false) {
        // The board id and the test-drive flag are how the scene learns what to play, so they are
        // set before it is loaded.
        GameManager::Instance().playerChallengeLevelId = board;
        GameManager::Instance().isTestDrive = testDrive;
        Load("01_player_level");
    }

    GameplayManager* gm() const { return world.FindObjectOfType<GameplayManager>(); }
    LoadingPanelManager* Waiting() const {
        engine::Object* panel = world.Find("LoadingPanel");
        // Null while no panel is up. Conditions that poll for the error therefore check the result
        // before they use it.
        return panel ? panel->GetComponent<LoadingPanelManager>() : nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& o : world.objects())
            if (!o->IsDestroyed() && !o->IsPendingDestroy() && o->name == name) ++n;
        return n;
    }
    engine::Object* At(const std::string& name, float x, float y) const {
        // Positions are compared exactly, which works because cells lie on whole numbers. Rows
        // count from the bottom: in kBoard the digger's row is y 1 and the fence above it y 2.
        for (const auto& o : world.objects())
            if (!o->IsDestroyed() && o->name == name && o->position().x == x &&
                o->position().y == y)
                return o.get();
        return nullptr;
    }
    bool UnderCanvas(const std::string& name) const {
        // Looks at direct children of the canvas only, and a panel about to be destroyed no longer
        // counts.
        for (engine::Object* child : world.Find("Canvas")->children())
            if (child->name == name && !child->IsDestroyed() && !child->IsPendingDestroy())
                return true;
        return false;
    }
    // Holds the right arrow until the digger is in the gate.
    bool WalkIntoTheGate() {
        engine::Input::SetKey(engine::Key::Right, true);
        const bool entered = StepUntil([this] { return gm()->enteredGate; });
        // The key is let go even if the gate was never reached, so that it does not stay held for
        // the steps that follow.
        engine::Input::SetKey(engine::Key::Right, false);
        return entered;
    }
    // The extra frame makes up for truncation and steps just past the given moment: 1 s gives 40 +
    // 1 = 41 frames.
    void StepSeconds(float seconds) { Step(int(seconds / 0.025f) + 1); }
};

TEST_F(PlayerLevelTest, ALevelIsDownloadedBuiltPlayedAndFinished) {
    const int board = SaveBoard(kBoard, "aAuthor0001638712345678901234");
    // Saving the board made requests of its own. Taking them off the list here leaves only those
    // of the scene for the comparison below.
    server->TakeRequests();
    Play(board);
    Step();
    ASSERT_NE(Waiting(), nullptr);
    EXPECT_EQ(Waiting()->text->text, "LOADING LEVEL...");
    EXPECT_FALSE(gm()->isPlayerLevelReadyToPlay);
    // Up to here the level counts as not ready. Only the finished download sets the flag, and the
    // objects are looked for after that.
    ASSERT_TRUE(StepUntilLoaded());
    // The order is part of the check: first the elements, then the goal.
    EXPECT_EQ(server->TakeRequests(), (std::vector<std::string>{"get_all_board_elements.php",
                                                                "get_diamonds_to_complete.php"}));

    EXPECT_TRUE(gm()->isPlayerLevelReadyToPlay);
    EXPECT_EQ(gm()->gemsToFinishClassicAndPlayerChallenge, 1);
    EXPECT_NE(At("Player", 1, 1), nullptr);
    EXPECT_NE(At("Diamond", 2, 1), nullptr);
    EXPECT_NE(At("Gate", 3, 1), nullptr);
    ASSERT_NE(At("Fence", 1, 2), nullptr);
    EXPECT_EQ(At("Fence", 1, 2)->GetComponent<Fence>()->diamondsToOpen, 7);
    // The wall around a board of 5 by 4 cells has 5 + 5 + 2 + 2 = 14 bricks.
    EXPECT_EQ(Count("Brick"), 14);
    // The download is no part of the play's time.
    EXPECT_FLOAT_EQ(gm()->TimeElapsedClassic(), 0);
    EXPECT_FALSE(gm()->isGameOver);

    // The way to the right leads over the diamond at x 2. It fulfils the goal of 1 and so opens
    // the gate at x 3 before the digger gets there.
    ASSERT_TRUE(WalkIntoTheGate());
    EXPECT_TRUE(gm()->gateOpened);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerLevelCompleted(board), 1);
    const float best = PlayerPrefsManager::GetBestPlayerTime(board);
    EXPECT_GT(best, 0);
    // The stored best time must be the clock's own value on entering the gate, so it is compared
    // before any further step.
    EXPECT_FLOAT_EQ(best, gm()->TimeElapsedClassic());
    StepSeconds(1);
    EXPECT_TRUE(UnderCanvas("PlayerLevelCompleted"));
}

TEST_F(PlayerLevelTest, ATestDriveMarksTheBoardTestedAndReturnsToTheEditor) {
    // Saved as not yet tested, so the mark checked at the end can only come from this play.
    const int board = SaveBoard(kBoard, me, false);
    ASSERT_EQ(OwnBoard(board, me).tested, 0);
    server->TakeRequests();
    Play(board, true);
    ASSERT_TRUE(StepUntilLoaded());
    ASSERT_TRUE(WalkIntoTheGate());
    // About 37 frames, still short of the 40 that make a second; the next call adds about five and
    // goes past it.
    StepSeconds(0.9f);
    EXPECT_FALSE(AskedForScene("01_generator")) << "one second after the gate";
    StepSeconds(0.1f);
    EXPECT_TRUE(AskedForScene("01_generator"));
    EXPECT_FALSE(GameManager::Instance().isTestDrive);
    EXPECT_EQ(OwnBoard(board, me).tested, 1);
    // The tested mark went after the level's download (the editor, once there, asks for more of
    // its own after it).
    std::vector<std::string> asked = server->TakeRequests();
    // Resizing a shorter list would fill it up with empty strings, so the length is checked first.
    ASSERT_GE(asked.size(), 3u);
    asked.resize(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"get_all_board_elements.php",
                                               "get_diamonds_to_complete.php",
                                               "db_make_player_level_tested.php"}));
    // The author's own play is no best time or completion of the level.
    EXPECT_EQ(PlayerPrefsManager::GetBestPlayerTime(board), 0);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerLevelCompleted(board), 0);
}

TEST_F(PlayerLevelTest, ALevelWithoutAPlayerEndsAtOnceInGameOverOrBackInTheEditor) {
    // A gate within walls and no digger: the download succeeds, but the level cannot be played.
    const int board = SaveBoard("map\n###\n#G#\n###\n", me, false);
    for (bool testDrive : {false, true}) {
        engine::Log::Clear();
        Play(board, testDrive);
        ASSERT_TRUE(StepUntilLoaded());
        // The board is there: the missing digger ends the play in the next frame.
        Step();
        EXPECT_TRUE(gm()->isGameOver) << testDrive;
        // The game-over panel needs 1.5 s to appear, or 60 frames; this steps 61. A test drive has
        // to ask for the editor by then and show no panel.
        StepSeconds(1.5f);
        EXPECT_EQ(UnderCanvas("PlayerLevelGameOver"), !testDrive);
        EXPECT_EQ(AskedForScene("01_generator"), testDrive);
    }
}

TEST_F(PlayerLevelTest, ThePanelsAtTheEndPlayTheLevelAgainOrGoBackToTheBrowser) {
    const int board = SaveBoard(kBoard, "aAuthor0001638712345678901234");
    // Presses the button of that name somewhere on the panel.
    const std::function<engine::ui::Button*(engine::Object*, const std::string&)> find =
        [&find](engine::Object* o, const std::string& name) -> engine::ui::Button* {
        if (o->name == name) return o->GetComponent<engine::ui::Button>();
        for (engine::Object* child : o->children())
            if (auto* b = find(child, name)) return b;
        return nullptr;
    };
    const auto click = [this, &find](const std::string& panel, const std::string& button) {
        engine::ui::Button* b = find(world.Find(panel), button);
        ASSERT_NE(b, nullptr) << panel << " " << button;
        b->OnPointerClick();
        // The step lets a scene change asked for by the click take place before the caller looks
        // at the active scene.
        Step();
    };
    // Finished: the completion panel's way back leads to the browser.
    Play(board);
    ASSERT_TRUE(StepUntilLoaded());
    ASSERT_TRUE(WalkIntoTheGate());
    StepSeconds(1);
    // The level just finished can be marked a favourite there too.
    EXPECT_NE(world.FindObjectOfType<FavouriteButton>(), nullptr);
    click("PlayerLevelCompleted", "MenuButton");
    EXPECT_EQ(world.activeSceneName(), "01_level_player_challenge");
    // Lost: the game-over panel plays the same level again, downloaded anew.
    Play(board);
    ASSERT_TRUE(StepUntilLoaded());
    // Removing the digger loses the play, just as a level built without one does.
    engine::Destroy(world.FindObjectOfType<Player>()->object());
    // The panel's 1.5 s start only once the missing digger has been noticed, so a little more time
    // is allowed.
    StepSeconds(1.6f);
    click("PlayerLevelGameOver", "RestartButton");
    EXPECT_EQ(world.activeSceneName(), "01_player_level");
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_NE(At("Player", 1, 1), nullptr);
    EXPECT_FALSE(gm()->isGameOver);
}

TEST_F(PlayerLevelTest, AFailedDownloadBuildsNothingAndLeadsBackToTheBrowser) {
    Play(kNoSuchBoard);
    ASSERT_TRUE(StepUntil([this] { return Waiting() && Waiting()->ShowsError(); }));
    EXPECT_EQ(Waiting()->text->text, "Error. Check your internet connection!");
    EXPECT_TRUE(Waiting()->backButton->gameObject().activeSelf());
    // Counts cannot be negative, so a sum of 0 means that none of the three was built.
    EXPECT_EQ(Count("Player") + Count("Gate") + Count("Brick"), 0);
    // 2.5 s are longer than a game over would need to show its panel, so one started by mistake
    // would be found out.
    Step(100);
    EXPECT_FALSE(gm()->isPlayerLevelReadyToPlay);
    EXPECT_FALSE(gm()->isGameOver) << "no board is no missing digger";
    Waiting()->backButton->OnPointerClick();
    Step();
    EXPECT_EQ(world.activeSceneName(), "01_level_player_challenge");
}

TEST_F(PlayerLevelTest, RecordsALevelCannotHoldAreLeftOutAndNamed) {
    const int board = SaveBoard(kBoard, me);
    // A stone between two cells, which the server keeps as it came.
    Answer(online::RequestClearBoardElements(board, me));
    Answer(online::RequestInsertBoardElement(board, 1, 1, 1, 0, me));
    Answer(online::RequestInsertBoardElement(board, 4, 2.5f, 1, 0, me));
    Answer(online::RequestUpdateBoardInfo(board, 0, me));
    Play(board);
    ASSERT_TRUE(StepUntilLoaded());
    // One bad record must not cost the rest of the level: the digger is built and only the stone
    // is left out.
    EXPECT_EQ(Count("Player"), 1);
    EXPECT_EQ(Count("Stone"), 0);
    // Records are numbered from one in the log, so the stone, inserted second, is record 2.
    EXPECT_TRUE(engine::Log::Contains("board " + std::to_string(board) + ": record 2"));
}

TEST_F(PlayerLevelTest, TheFavouriteButtonMarksTheLevelForItsRowInTheBrowser) {
    const int board = SaveBoard(kBoard, "aAuthor0001638712345678901234");
    Play(board);
    ASSERT_TRUE(StepUntilLoaded());
    // The favourite button is part of the pause panel here, so the panel has to be opened before
    // the button can be found.
    gm()->ShowPausePanel();
    Step();
    auto* favourite = world.FindObjectOfType<FavouriteButton>();
    ASSERT_NE(favourite, nullptr);
    const auto* image = favourite->button->gameObject().GetComponent<engine::ui::UiImage>();
    // A board never marked before starts in the other colour.
    EXPECT_EQ(image->color, FavouriteButton::kOtherColor);
    favourite->button->OnPointerClick();
    Step();
    EXPECT_EQ(PlayerPrefsManager::GetPlayerLevelFavourite(board), 1);
    EXPECT_EQ(image->color, FavouriteButton::kFavouriteColor);
    EXPECT_EQ(favourite->text->color, FavouriteButton::kFavouriteColor);
    // The second press takes the mark back, in the stored value as well as in the colour.
    favourite->button->OnPointerClick();
    Step();
    EXPECT_EQ(PlayerPrefsManager::GetPlayerLevelFavourite(board), 0);
    EXPECT_EQ(image->color, FavouriteButton::kOtherColor);
    // The third press sets the mark again, since the browser's row is expected to show it.
    favourite->button->OnPointerClick();

    // The pause panel's way out leads to the browser, whose row of the level shows the mark.
    world.Find("MenuButton")->GetComponent<engine::ui::Button>()->OnPointerClick();
    Step();
    ASSERT_EQ(world.activeSceneName(), "01_level_player_challenge");
    // The browser downloads its list too, and its rows exist only after that.
    ASSERT_TRUE(StepUntilLoaded());
    auto* row = world.FindObjectOfType<UserLevelHolder>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->favouriteIco->activeSelf());
}

// Answers no game server gives, as a captive portal or a broken proxy in between would: the
// game's own HTTP layer serving fixed texts for the two requests of a players' level.
class GarbledAnswerTest : public PlayerLevelTest {
protected:
    void Serve(std::string elements, std::string goal) {
        server::http::Router router;
        // Builds a handler that owns a copy of its text and can go on answering after this
        // function has returned.
        const auto answer = [](std::string text) {
            return [text](const server::http::Request&) {
                return server::http::TextResponse(200, text);
            };
        };
        // The path has to match the base address set below, including the prefix between slashes,
        // as the request names are joined to that address.
        router.Add({"/k/get_all_board_elements.php", false, server::http::RunsOn::IoThread,
                    answer(std::move(elements))});
        router.Add({"/k/get_diamonds_to_complete.php", false, server::http::RunsOn::IoThread,
                    answer(std::move(goal))});
        stub = std::make_unique<server::http::EventServer>(server::http::EventServerConfig{},
                                                           std::move(router), nullptr);
        std::string error;
        ASSERT_TRUE(stub->Start(error)) << error;
        // The address is built only once the server has started, and it uses the port that the
        // server reports.
        online::SetServerBaseUrl("http://127.0.0.1:" + std::to_string(stub->Port()) + "/k/");
    }
    void TearDown() override {
        // The fixture is taken down first, while the fixed answers are still being served, and the
        // server stops after it. The check covers a test that ended before a server was made.
        PlayerLevelTest::TearDown();
        if (stub) stub->Stop();
    }
    std::unique_ptr<server::http::EventServer> stub;
};

TEST_F(GarbledAnswerTest, NoListOrNoNumberLeavesNothingBuilt) {
    // Two well-formed records. In the case that uses them the goal alone is at fault, and still
    // nothing may be built.
    const std::string list = R"([{"block_id":1,"special_value":0,"posX":1,"posY":1},)"
                             R"({"block_id":9,"special_value":0,"posX":2,"posY":1}])";
    // A sign-in page in place of the list, an empty answer, and a word where the goal's number
    // belongs. Each must end in the waiting panel's error.
    const struct {
        const char* elements;
        const char* goal;
    } cases[] = {{"<html>Sign in to the network</html>", "3"}, {"", "3"}, {list.c_str(), "many"}};
    for (const auto& k : cases) {
        Serve(k.elements, k.goal);
        // The fixed answers do not depend on the board asked for, so any id would do.
        Play(1);
        ASSERT_TRUE(StepUntil([this] { return Waiting() && Waiting()->ShowsError(); }))
            << k.elements;
        Step();
        EXPECT_EQ(Count("Player") + Count("Gate"), 0) << k.elements;
        EXPECT_FALSE(gm()->isPlayerLevelReadyToPlay);
        // Each round makes a server of its own, so this one is stopped before the next takes its
        // place.
        stub->Stop();
    }
}

TEST_F(GarbledAnswerTest, ABlankGoalLeavesTheScenesGoal) {
    // An answer of nothing but white space is accepted, unlike a word: the level becomes ready and
    // the goal stays at the 0 the scene came with.
    Serve(R"([{"block_id":1,"special_value":0,"posX":1,"posY":1}])", " \n");
    Play(1);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_TRUE(gm()->isPlayerLevelReadyToPlay);
    EXPECT_EQ(gm()->gemsToFinishClassicAndPlayerChallenge, 0);
    EXPECT_EQ(Count("Player"), 1);
}

// The editor's scene also loads the last played board, and never waits on a board there is none.
class EditorBoardTest : public PlayerLevelTest {
protected:
    void OpenEditor(int board) {
        // As with the play scene, the id must be in place before loading; 0 stands for no level
        // played yet.
        GameManager::Instance().playerChallengeLevelId = board;
        // Builds just the scene frame and the gameplay manager, which are enough for the download,
        // without the rest of the editor.
        world.LoadSceneNow("01_generator", [](const std::string&) {
            content::CreateSceneFrame();
            content::CreateGameplayManager();
        });
    }
};

TEST_F(EditorBoardTest, WithNoLevelPlayedYetNothingIsAskedAndThePlayTestsCanFinish) {
    OpenEditor(0);
    Step();
    // With nothing to wait for, the level counts as ready after the first frame and no waiting
    // panel appears.
    EXPECT_TRUE(gm()->isPlayerLevelReadyToPlay);
    EXPECT_EQ(world.Find("LoadingPanel"), nullptr);
}

TEST_F(EditorBoardTest, TheLastPlayedLevelIsBuiltWithItsGoal) {
    OpenEditor(SaveBoard(kBoard, me));
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_TRUE(gm()->isPlayerLevelReadyToPlay);
    // The goal comes from the board's own goal line, as it does in the play scene.
    EXPECT_EQ(gm()->gemsToFinishClassicAndPlayerChallenge, 1);
    EXPECT_NE(At("Player", 1, 1), nullptr);
}

TEST_F(EditorBoardTest, AFailedDownloadIsClosedAndTheEditorGoesOn) {
    OpenEditor(kNoSuchBoard);
    ASSERT_TRUE(StepUntil([this] { return Waiting() && Waiting()->ShowsError(); }));
    // Here the failure still leaves the level ready, while in the play scene the same failure
    // leaves it not ready.
    EXPECT_TRUE(gm()->isPlayerLevelReadyToPlay);
    // The back button only closes the panel in this scene; in the play scene it leads to the
    // browser.
    Waiting()->backButton->OnPointerClick();
    Step();
    EXPECT_EQ(world.Find("LoadingPanel"), nullptr);
    EXPECT_EQ(world.activeSceneName(), "01_generator");
}

}  // namespace

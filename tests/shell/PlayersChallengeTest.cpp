/*
 * Tests the browser of player-made levels against a test server: SetUp saves boards, ratings and
 * completions there, a test loads the scene, and the rows are compared with what was saved. Lists
 * arrive with the server's answer, so StepUntilLoaded has to pass before rows are read. Favourite
 * and completed marks come from PlayerPrefsManager instead, and are set before the scene opens.
 * The scroll tests add boards until the rows overflow the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/UiParts.h"
#include "gameplay/GameManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/challenge/PopulateUserLevelsHolder.h"
#include "shell/challenge/SearchUserLevelButton.h"
#include "shell/challenge/UserLevelHolder.h"
#include "support/PlayersLevels.h"

namespace {

// The same text is saved for every board, so rows can be told apart only by their ids, ratings and
// completions.
constexpr const char* kBoard = "goal 1\nmap\n#####\n#P*G#\n#####\n";

// The browser on a server with three published boards, A, B and C (ids in that order), and an
// unpublished one: A rated 5, B 1, C 3; C finished once, B twice.
class PlayersChallengeTest : public PlayersLevelsTest {
protected:
    // The base SetUp runs before anything is saved. The order of the saves matters, as the tests
    // take c for the newest published board and a for the oldest.
    void SetUp() override {
        PlayersLevelsTest::SetUp();
        a = SaveBoard(kBoard, author);
        b = SaveBoard(kBoard, author);
        c = SaveBoard(kBoard, author);
        hidden = SaveBoard(kBoard, author, false);
        // The numbers give each order a different list: by rating a, c, b (5, 3, 1), by
        // completions b, c, a (2, 1, 0), by age c, b, a.
        Rate(a, 5, other);
        Rate(b, 1, other);
        Rate(c, 3, other);
        Finish(b, other);
        Finish(b, me);
        Finish(c, other);
    }

    // Rows may be read straight after this, since it waits for the first list. A test that looks
    // at the loading state has to call Load itself.
    void Open() {
        Load("01_level_player_challenge");
        ASSERT_TRUE(StepUntilLoaded());
    }

    PopulateUserLevelsHolder* List() const {
        return world.FindObjectOfType<PopulateUserLevelsHolder>();
    }

    // Rows of a replaced list can still be children while they wait to be destroyed, so they are
    // skipped; otherwise old and new rows would be counted together. The pointers hold only until
    // the list is filled again.
    std::vector<UserLevelHolder*> Rows() const {
        std::vector<UserLevelHolder*> rows;
        for (engine::Object* row : List()->gameObject().children())
            if (!row->IsPendingDestroy())
                if (auto* holder = row->GetComponent<UserLevelHolder>()) rows.push_back(holder);
        return rows;
    }

    // The Level ID line of each row, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (UserLevelHolder* row : Rows()) ids.push_back(row->levelIdText->text);
        return ids;
    }

    // Builds the same text that a row shows, so expected ids can be compared with Shown directly.
    static std::string Id(int board) { return "Level ID: " + std::to_string(board); }

    // Waits for the list after the click, so the caller sees the new rows. A test that needs a
    // request still under way, or that leaves the scene, calls OnPointerClick itself.
    void Click(const std::string& name) {
        engine::Object* o = world.Find(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<engine::ui::Button>()->OnPointerClick();
        ASSERT_TRUE(StepUntilLoaded());
    }

    // Types the text into the search field and presses its button.
    void Search(const std::string& typed) {
        auto* field = world.Find("SearchField")->GetComponent<engine::ui::InputField>();
        // A limit of 0 means none, so a text of eleven digits gets into the field whole and the
        // search has to do the cutting.
        field->characterLimit = 0;
        field->SetText(typed);
        Click("SearchButton");
    }

    // Gives an empty text when the object does not exist, so a missing message fails a comparison
    // rather than crashing the test.
    std::string EmptyListText() const {
        engine::Object* o = world.Find("EmptyListText");
        return o ? o->GetComponent<engine::ui::UiText>()->text : "";
    }

    const std::string author = "aAuthor0001638712345678901234";
    const std::string other = "oOther00001638712345678901234";
    int a = 0, b = 0, c = 0, hidden = 0;
};

TEST_F(PlayersChallengeTest, OpensOnThePublishedLevelsNewestFirst) {
    // Drops the requests made during SetUp, so the comparison below sees only those of opening the
    // scene.
    server->TakeRequests();
    Open();
    EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"db_get_all_boards.php"});
    // Published in one second, they are ordered by their ids, newest first; the unpublished
    // board is not listed.
    EXPECT_EQ(Shown(), (std::vector<std::string>{Id(c), Id(b), Id(a)}));
    EXPECT_EQ(List()->valueList.size(), 3u);
    EXPECT_EQ(world.Find("LoadingPanel"), nullptr);
    EXPECT_EQ(world.Find("EmptyListText"), nullptr);
}

TEST_F(PlayersChallengeTest, EachOrderButtonListsInItsOrder) {
    // With b left out, the favourites list differs from the newest first list, c, b, a, by one
    // row.
    PlayerPrefsManager::SetPlayerLevelFavourite(a, 1);
    PlayerPrefsManager::SetPlayerLevelFavourite(c, 1);
    Open();
    struct Case {
        const char* button;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"TopRankedButton", {a, c, b}},
        {"FinishedCountButton", {b, c, a}},
        {"LatestButton", {c, b, a}},
        // Only the favourites, in the order of the newest first.
        {"FavouritesButton", {c, a}},
    };
    for (const Case& k : cases) {
        Click(k.button);
        std::vector<std::string> expected;
        for (int id : k.order) expected.push_back(Id(id));
        EXPECT_EQ(Shown(), expected) << k.button;
        // Its button stands out, and only its.
        for (const Case& other : cases)
            EXPECT_EQ(world.Find(other.button)->GetComponent<engine::ui::UiImage>()->color ==
                          content::ui::colors::kDefaultButton,
                      &other == &k)
                << k.button << " " << other.button;
    }
}

TEST_F(PlayersChallengeTest, WithoutFavouritesTheFavouritesListIsEmptyAndSaysSo) {
    Open();
    Click("FavouritesButton");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(EmptyListText(), "No levels found.");
    // A list with rows has to remove the message again, which the last check looks for.
    Click("LatestButton");
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(world.Find("EmptyListText"), nullptr);
}

TEST_F(PlayersChallengeTest, RowsShowTheirLevelRatingCompletionsAndMarks) {
    // Eleven thirds: 5, 5 and 1.
    Rate(c, 5, other);
    // The 5 from "other" replaces its 3 from SetUp: (5 + 5 + 1) / 3 is 3.666667, while a kept 3
    // would give 14 / 4 = 3.5.
    Rate(c, 5, me);
    Rate(c, 1, "tThird00001638712345678901234");
    PlayerPrefsManager::SetPlayerLevelCompleted(b);
    PlayerPrefsManager::SetPlayerLevelFavourite(c, 1);
    // A stored 0 has to look the same as b, which has no favourite value set here.
    PlayerPrefsManager::SetPlayerLevelFavourite(a, 0);
    Open();
    // The logos are drawn when the rows first show.
    Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The rows are c, b, a, newest first. Going by the texts, createdTxt holds the rating and
    // playedTxt the completions, whatever their names say.
    EXPECT_EQ(rows[0]->createdTxt->text, "Rating: 3.666667");
    EXPECT_EQ(rows[0]->playedTxt->text, "Finished: 1");
    EXPECT_EQ(rows[1]->createdTxt->text, "Rating: 1");
    EXPECT_EQ(rows[1]->playedTxt->text, "Finished: 2");
    EXPECT_EQ(rows[2]->createdTxt->text, "Rating: 5");
    EXPECT_EQ(rows[2]->playedTxt->text, "Finished: 0");
    // Both arrays are in row order: c is the favourite and b the completed one.
    const bool favourite[] = {true, false, false}, completed[] = {false, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->favouriteIco->activeSelf(), favourite[i]) << i;
        EXPECT_EQ(rows[i]->completedIco->activeSelf(), completed[i]) << i;
        EXPECT_FALSE(rows[i]->randomLogo->sprite.empty()) << "a logo from the row's pictures";
    }
}

TEST_F(PlayersChallengeTest, SearchesKeepDigitsAndSpacesAndAskForOneLevel) {
    Open();
    struct Case {
        std::string typed;
        std::string kept;
        std::vector<std::string> shown;
    };
    const std::string bText = std::to_string(b);
    const std::vector<std::string> all{Id(c), Id(b), Id(a)};
    // The second value is what the field holds after the search: "12a5" loses its letter and
    // becomes 125, which matches no listed board. Spaces stay, yet those around a number do not
    // stop it from being found.
    const Case cases[] = {
        {bText, bText, {Id(b)}},
        {"a" + bText + "x", bText, {Id(b)}},
        {"  " + bText + " ", "  " + bText + " ", {Id(b)}},
        // An empty field is a search for 0, which lists every level.
        {"", "0", all},
        {"12a5", "125", {}},
        // The unpublished board is not found by its id either.
        {std::to_string(hidden), std::to_string(hidden), {}},
    };
    // The cases share one open scene, so each search also has to replace the rows left by the one
    // before.
    for (const Case& k : cases) {
        Search(k.typed);
        EXPECT_EQ(world.Find("SearchField")->GetComponent<engine::ui::InputField>()->text(), k.kept)
            << k.typed;
        EXPECT_EQ(Shown(), k.shown) << k.typed;
    }
}

TEST_F(PlayersChallengeTest, ASearchThatIsNoWholeNumberLeavesTheListAsItWas) {
    Open();
    // Starting from a single row makes an unwanted reload visible, since the full list has three.
    Search(std::to_string(a));
    ASSERT_EQ(Shown(), std::vector<std::string>{Id(a)});
    // "abc" leaves an empty field and starts no search, unlike a field that was empty from the
    // start, which searches for 0.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"1 2", "1 2"},
        {"abc", ""},
        // Ten digits kept of eleven, above the largest int.
        {"99999999999", "9999999999"},
    };
    for (const auto& k : cases) {
        Search(k.typed);
        EXPECT_EQ(world.Find("SearchField")->GetComponent<engine::ui::InputField>()->text(),
                  k.kept);
        EXPECT_EQ(Shown(), std::vector<std::string>{Id(a)}) << k.typed;
    }
    // The largest 32-bit int is still an id; one more gives no id instead of wrapping to a
    // negative number.
    EXPECT_EQ(SearchUserLevelButton::SearchedLevelId("2147483647"), 2147483647);
    EXPECT_EQ(SearchUserLevelButton::SearchedLevelId("2147483648"), std::nullopt);
}

TEST_F(PlayersChallengeTest, EnterInTheSearchFieldSearches) {
    Open();
    auto* field = world.Find("SearchField")->GetComponent<engine::ui::InputField>();
    // The field is put into editing first, as if the player had selected it, and Enter is then
    // pressed without touching the search button.
    field->ActivateInputField();
    field->SetText(std::to_string(c));
    engine::Input::SetKey(engine::Key::Enter, true);
    Step();
    engine::Input::SetKey(engine::Key::Enter, false);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(Shown(), std::vector<std::string>{Id(c)});
}

TEST_F(PlayersChallengeTest, APlayButtonPlaysItsLevel) {
    // Set beforehand so that the last check shows the play button clearing it.
    GameManager::Instance().isTestDrive = true;
    Open();
    // The second row is b, as the list opens newest first.
    Rows()[1]->playButton->OnPointerClick();
    Step();
    EXPECT_EQ(world.activeSceneName(), "01_player_level");
    EXPECT_EQ(GameManager::Instance().playerChallengeLevelId, b);
    EXPECT_FALSE(GameManager::Instance().isTestDrive);
}

TEST_F(PlayersChallengeTest, AFailedRequestSaysSoAndRemovesTheLoadingPanel) {
    // Open would wait until the loading panel is gone, so the scene is loaded directly and stepped
    // once.
    Load("01_level_player_challenge");
    Step();
    // Loading: the panel says so over an empty list.
    engine::Object* panel = world.Find("LoadingPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<LoadingPanelManager>()->text->text, "LOADING LEVELS...");
    ASSERT_TRUE(StepUntilLoaded());
    // Stopping the server only after a good load means that the failed request also has to clear
    // the three rows already listed.
    server->Stop();
    Click("TopRankedButton");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(EmptyListText(), "Error. Check your internet connection!");
}

TEST_F(PlayersChallengeTest, ANewOrderReplacesAListStillLoading) {
    Open();
    // Two clicks before the first answer is in: the rows are those of the second order only.
    world.Find("TopRankedButton")->GetComponent<engine::ui::Button>()->OnPointerClick();
    // Click waits for the answer, so only the second press goes through it. The expected order is
    // by completions; by rating it would be a, c, b.
    Click("FinishedCountButton");
    EXPECT_EQ(Shown(), (std::vector<std::string>{Id(b), Id(c), Id(a)}));
    // A late first answer added to the second would make six rows.
    EXPECT_EQ(List()->RowCount(), 3);
}

// Nine rows on a 1920 x 1080 window, more than its list shows.
class PlayersChallengeScrollTest : public PlayersChallengeTest {
protected:
    // Six more boards and the three published ones make nine rows; the unpublished one is not
    // listed. The viewport is set before the scene opens, and its old size is kept because
    // Camera's setting outlives the test.
    void SetUp() override {
        PlayersChallengeTest::SetUp();
        savedWidth = engine::Camera::ViewportWidth();
        savedHeight = engine::Camera::ViewportHeight();
        engine::Camera::SetViewport(1920, 1080);
        for (int i = 0; i < 6; ++i) SaveBoard(kBoard, author);
        Open();
        list = world.Find("List")->GetComponent<engine::ui::ScrollList>();
    }
    void TearDown() override {
        engine::Camera::SetViewport(savedWidth, savedHeight);
        PlayersChallengeTest::TearDown();
    }
    // The release gets a step of its own, so repeated taps of one key count as separate presses.
    void Tap(engine::Key key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }
    engine::ui::PointerHandler* Focused() const {
        return world.Find("Canvas")->GetComponent<engine::ui::FocusNavigator>()->focused();
    }

    int savedWidth = 0, savedHeight = 0;
    engine::ui::ScrollList* list = nullptr;
};

TEST_F(PlayersChallengeScrollTest, TheWheelScrollsTheRows) {
    ASSERT_EQ(Rows().size(), 9u);
    ASSERT_GT(list->MaxScrollOffset(), 0);
    const engine::RectF view = list->Viewport();
    // The pointer is placed in the middle of the list, not pressed, so that the wheel applies to
    // it.
    engine::Input::SetPointer(view.x + view.w / 2, view.y + view.h / 2, false);
    engine::Input::AddWheel(-2);
    Step();
    // A negative wheel value scrolls down, one row height for each notch: -2 gives two rows.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 2 * PopulateUserLevelsHolder::kRowHeight);
    // A new list starts at its top.
    Click("LatestButton");
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(PlayersChallengeScrollTest, TheKeysWalkDownTheRowsAndThePlayOfTheFocusedOne) {
    // The arrows (the d-pad) go from the buttons on top down the play buttons of the rows, and
    // the list follows the focus; Enter (A) plays the focused row's level.
    for (int i = 0; i < 12; ++i) Tap(engine::Key::Down);
    // Twelve presses are enough to pass the buttons on top and all nine rows, and the focus stays
    // on the last row instead of leaving the list.
    engine::ui::PointerHandler* focused = Focused();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->gameObject().name, "PlayButton");
    EXPECT_EQ(focused, Rows().back()->playButton.get());
    EXPECT_GT(list->ScrollOffset(), 0);
    EXPECT_TRUE(
        list->Shows(focused->gameObject().GetComponent<engine::ui::RectTransform>()->Rect()));
    Tap(engine::Key::PageUp);
    EXPECT_LT(list->ScrollOffset(), list->MaxScrollOffset());
    focused = Focused();
    ASSERT_NE(focused, nullptr);
    // PageUp may have moved the focus, so the row is looked up afresh by its play button rather
    // than taken to be the last.
    UserLevelHolder* row = nullptr;
    for (UserLevelHolder* r : Rows())
        if (r->playButton.get() == focused) row = r;
    ASSERT_NE(row, nullptr);
    // Copied before Enter, because the row goes away with its scene.
    const std::string played = row->levelIdText->text;
    Tap(engine::Key::Enter);
    EXPECT_EQ(world.activeSceneName(), "01_player_level");
    EXPECT_EQ(Id(GameManager::Instance().playerChallengeLevelId), played);
}

TEST_F(PlayersChallengeTest, TheCreateButtonOpensTheEditorAndTheBackButtonTheMenu) {
    Open();
    auto* create = world.Find("CreateYourLevelButton")->GetComponent<engine::ui::Button>();
    // The embedded or loopback server can always be reached.
    EXPECT_TRUE(create->interactable);
    EXPECT_EQ(create->gameObject().GetComponentInChildren<engine::ui::UiText>()->text,
              "Create your own levels!");
    create->OnPointerClick();
    Step();
    EXPECT_TRUE(AskedForScene("01_generator"));
    // The browser is loaded anew for the second button; "create" belongs to the earlier scene and
    // must not be used from here on.
    Load("01_level_player_challenge");
    ASSERT_TRUE(StepUntilLoaded());
    world.Find("BackButton")->GetComponent<engine::ui::Button>()->OnPointerClick();
    Step();
    EXPECT_EQ(world.activeSceneName(), "00_start");
}

TEST_F(PlayersChallengeTest, EscapeGoesBackToTheMenu) {
    Open();
    // Escape reaches the game as Key::Pause, so that is the key pressed here.
    engine::Input::SetKey(engine::Key::Pause, true);
    Step();
    engine::Input::SetKey(engine::Key::Pause, false);
    Step();
    EXPECT_EQ(world.activeSceneName(), "00_start");
}

}  // namespace

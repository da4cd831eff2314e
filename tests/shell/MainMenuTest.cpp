/*
 * Drives the main menu inside the test process with clicks, keys and single frames, and checks
 * which panels show, what is stored in the preferences and which scene is active. StartMenu can be
 * called again within a test to stand for a return to the menu, with the preferences kept.
 * Starting a level passes through shared state, the GameManager and Helpers::LevelToLoadName,
 * before the loading scene hands over to the level. Tests that replace a process-wide hook put it
 * back through a small guard object. The later tests open the level grid with 32 levels unlocked
 * and follow its focus and scrolling.
 */
#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/services/AppQuit.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Clipboard.h"
#include "platform/services/OpenUrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/ClassicLevelButton.h"
#include "shell/Helpers.h"
#include "shell/MainMenuManager.h"
#include "shell/MenuFixture.h"

namespace {

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, FirstStartWritesTheDefaultsAndShowsNoPanel) {
    StartMenu();
    // The test sets no preference itself, so these values are the ones written on the way into the
    // menu.
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 1);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetMusicState(), 0.3f);
    EXPECT_EQ(PlayerPrefsManager::GetClassicLevelUnlocked(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetHelpDone(), 0);
    EXPECT_EQ(engine::World::Current().activeSceneBuildIndex(), 0);
    for (const char* panel :
         {"ClassicLevelPanel", "OptionsPanel", "RankingPanel", "ChangeNamePanel"})
        EXPECT_FALSE(Shown(panel)) << panel;
    EXPECT_TRUE(Shown("ClassicButton"));
}

TEST_F(MainMenuTest, ALaterStartKeepsWhatThePlayerChanged) {
    StartMenu();
    // Differs from the default of 0.3, so a second start that wrote the defaults again would be
    // noticed.
    PlayerPrefsManager::SetMusicState(0.8f);
    StartMenu();
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetMusicState(), 0.8f);
}

TEST_F(MainMenuTest, ReturningToTheMenuHidesThePanelsOpenedBefore) {
    StartMenu();
    Click("OptionsButton");
    ASSERT_TRUE(Shown("OptionsPanel"));
    // The panel is left open on purpose: the new start has to hide it, not a close button.
    StartMenu();
    EXPECT_FALSE(Shown("OptionsPanel"));
}

TEST_F(MainMenuTest, TheChangeNamePanelReturnsToTheRankingPanel) {
    StartMenu();
    Click("RankingButton");
    Click("ChangeNameButton");
    EXPECT_TRUE(Shown("ChangeNamePanel"));
    EXPECT_FALSE(Shown("RankingPanel"));
    // Pause acts as the back key and goes back one panel at a time: from the name to the ranking,
    // not straight to the menu.
    Key(engine::Key::Pause);
    EXPECT_FALSE(Shown("ChangeNamePanel"));
    EXPECT_TRUE(Shown("RankingPanel"));
}

TEST_F(MainMenuTest, SavingANameStoresItCleanedAndReturnsToTheRankingPanel) {
    StartMenu();
    Click("RankingButton");
    Click("ChangeNameButton");
    auto* field = Find("NameField")->GetComponent<engine::ui::InputField>();
    EXPECT_EQ(field->text(), "Player");
    // The hyphen and the underscore are dropped on saving, so "Rock-Star_1" is stored as
    // "RockStar1".
    field->SetText("Rock-Star_1");
    Click("SaveButton");
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "RockStar1");
    // Without a server the request fails at once and the panel closes as after a success.
    for (int frame = 0; frame < 100 && Shown("ChangeNamePanel"); ++frame) Step();
    EXPECT_FALSE(Shown("ChangeNamePanel"));
    EXPECT_TRUE(Shown("RankingPanel"));
}

TEST_F(MainMenuTest, ALevelButtonStartsANewGameThroughTheLoadingScreen) {
    StartMenu();
    // A score and a level left from an earlier game, so that the reset to 0 points and level 1 is
    // a visible change.
    GameManager::Instance().AddScore(50);
    GameManager::Instance().SetLevelNo(4);
    Click("ClassicButton");
    Click("ClassicLevelButton");  // the first one: level 1
    EXPECT_EQ(GameManager::Instance().Score(), 0);
    EXPECT_EQ(GameManager::Instance().LevelTimeChallenge(), 1);
    EXPECT_EQ(Helpers::LevelToLoadName, "01_level_1");
    EXPECT_EQ(world().activeSceneName(), "01_loading_level");
    // The loading screen shows for a second before the level starts to load.
    Step(39);
    EXPECT_EQ(world().activeSceneName(), "01_loading_level");
    // A second is 40 frames. After 39 the loading scene must still be there; three more carry it
    // over the end of the second and through the change of scene.
    Step(3);
    EXPECT_EQ(world().activeSceneName(), "01_level_1");
}

TEST_F(MainMenuTest, FromTheMenuIntoALevelAndBackByTheKeyboard) {
    StartMenu();
    Key(engine::Key::Down);  // the focus shows on the classic levels
    Key(engine::Key::Enter);
    ASSERT_TRUE(Shown("ClassicLevelPanel"));
    Key(engine::Key::Down);  // the focus moves into the panel: level 1 comes first
    Key(engine::Key::Enter);
    // Enough for the 40 frames of the loading screen and the change to the level after it.
    Step(45);
    ASSERT_EQ(world().activeSceneName(), "01_level_1");
    Key(engine::Key::Pause);
    ASSERT_TRUE(Shown("PausePanel"));
    Click("MenuButton");
    Step();
    EXPECT_EQ(world().activeSceneName(), "00_start");
    // The level was left while paused. The time scale is shared by the scenes, so the menu must
    // find it back at 1.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // This panel was open when the level was chosen and must not greet the player on the way back.
    EXPECT_FALSE(Shown("ClassicLevelPanel"));
}

TEST_F(MainMenuTest, ThePlayersButtonOpensThePlayersChallenge) {
    StartMenu();
    Click("PlayersButton");
    // Unlike a classic level, this scene is active right after the click, with no loading scene in
    // between.
    EXPECT_EQ(world().activeSceneName(), "01_level_player_challenge");
}

TEST_F(MainMenuTest, LevelButtonsShowLocksAndStoredStars) {
    PlayerPrefsManager::InitializePreferences();
    // With two levels unlocked, the first three buttons cover the cases: level 1 open with 10
    // stars, level 2 open with 3, level 3 locked with none.
    PlayerPrefsManager::SetClassicLevelUnlocked(2);
    PlayerPrefsManager::SetStarsForLevel("1", 10);
    PlayerPrefsManager::SetStarsForLevel("2", 3);
    StartMenu();
    Click("ClassicButton");
    std::vector<ClassicLevelButton*> buttons = world().FindObjectsOfType<ClassicLevelButton>();
    ASSERT_GE(buttons.size(), 3u);
    // Counts the star objects that are switched on; each true adds 1.
    auto litStars = [](const ClassicLevelButton* b) {
        int n = 0;
        for (auto* s : b->stars) n += s->activeSelf();
        return n;
    };
    // The checks below pick buttons by index, so they rely on the first one being level 1.
    EXPECT_EQ(buttons[0]->Level(), 1);
    EXPECT_TRUE(buttons[0]->button->interactable);
    EXPECT_EQ(litStars(buttons[0]), 10);
    EXPECT_TRUE(buttons[1]->button->interactable);
    EXPECT_EQ(litStars(buttons[1]), 3);
    EXPECT_FALSE(buttons[1]->lockImage->activeSelf());
    EXPECT_FALSE(buttons[2]->button->interactable);
    EXPECT_TRUE(buttons[2]->lockImage->activeSelf());
    EXPECT_EQ(buttons[2]->text->color.r, ClassicLevelButton::kLockedLabel.r);
    EXPECT_EQ(litStars(buttons[2]), 0);
    // The mark for new levels depends on the number alone, locked or not: level 20 goes without
    // it, level 21 has it.
    for (auto* b : buttons) EXPECT_EQ(b->textNew->activeSelf(), b->Level() > 20) << b->Level();
}

TEST_F(MainMenuTest, ShareCopiesTheTextAndConfirmsForAMoment) {
    StartMenu();
    Click("ShareButton");
    EXPECT_EQ(engine::LastClipboardText(),
              "Krumbel 3.0:\n" + engine::AppSettings::Current().storeLink);
    EXPECT_TRUE(Shown("ShareConfirmation"));
    // The time is in seconds and a second has 40 frames; two more frames make sure the note's last
    // moment has passed.
    Step(int(MainMenuManager::kConfirmationTime * 40) + 2);
    EXPECT_FALSE(Shown("ShareConfirmation"));
}

// Where the platform has a share sheet (a phone's browser) the text goes there and needs no
// note; a sheet that cannot open leaves the copy to the clipboard.
TEST_F(MainMenuTest, ShareOffersTheTextToAShareSheetWhereThereIsOne) {
    // Takes the hook out again however the test ends. It is shared by the whole process and refers
    // to local variables of this test, so it must not stay for the next one.
    struct Sheet {
        ~Sheet() { engine::SetShareSheet(nullptr); }
    } restore;
    std::string offered;
    bool opens = true;
    engine::SetShareSheet([&](const std::string& text) {
        offered = text;
        return opens;
    });
    // Emptied first, so that an empty clipboard after the click proves the text went to the sheet
    // alone and is not left from another test.
    engine::SetClipboardText("");
    StartMenu();
    Click("ShareButton");
    EXPECT_EQ(offered, "Krumbel 3.0:\n" + engine::AppSettings::Current().storeLink);
    EXPECT_EQ(engine::LastClipboardText(), "");
    EXPECT_FALSE(Shown("ShareConfirmation"));

    // The sheet is still asked and receives the text, but reports that it could not open; the
    // clipboard and the note then take over.
    opens = false;
    Click("ShareButton");
    EXPECT_EQ(engine::LastClipboardText(), offered);
    EXPECT_TRUE(Shown("ShareConfirmation"));
}

TEST_F(MainMenuTest, RateOpensTheStoreLink) {
    StartMenu();
    Click("RateButton");
    EXPECT_EQ(engine::LastOpenedUrl(), engine::AppSettings::Current().storeLink);
}

TEST_F(MainMenuTest, KeysMoveAVisibleFocusAndEnterPresses) {
    StartMenu();
    auto* navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
    // Nothing is focused until a key is used; the first Down only shows the focus on the first
    // button and does not move past it.
    EXPECT_EQ(navigator->focused(), nullptr);
    Key(engine::Key::Down);
    ASSERT_NE(navigator->focused(), nullptr);
    EXPECT_EQ(navigator->focused()->gameObject().name, "ClassicButton");
    Key(engine::Key::Down);
    EXPECT_EQ(navigator->focused()->gameObject().name, "TimeButton");
    // Back up from TimeButton to ClassicButton, so Enter opens the classic levels.
    Key(engine::Key::Up);
    Key(engine::Key::Enter);
    EXPECT_TRUE(Shown("ClassicLevelPanel"));
    // Inside the panel the focus stays among the panel's controls.
    Key(engine::Key::Down);
    ASSERT_NE(navigator->focused(), nullptr);
    EXPECT_NE(navigator->focused()->gameObject().GetComponentInParent<engine::ui::FocusScope>(),
              nullptr);
    Key(engine::Key::Pause);
    EXPECT_FALSE(Shown("ClassicLevelPanel"));
}

TEST_F(MainMenuTest, AClosedPanelGivesTheFocusBackToTheButtonThatOpenedIt) {
    StartMenu();
    auto* navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
    // Gives an empty name when nothing is focused, so a lost focus fails the comparison instead of
    // following a null pointer.
    const auto focusedName = [navigator] {
        return navigator->focused() ? navigator->focused()->gameObject().name : std::string();
    };
    // The first Down shows the focus on ClassicButton and the second moves it to TimeButton; the
    // fourth lands on RankingButton.
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    const std::string opener = focusedName();
    ASSERT_EQ(opener, "RankingButton");
    Key(engine::Key::Enter);
    ASSERT_TRUE(Shown("RankingPanel"));
    Key(engine::Key::Pause);
    ASSERT_FALSE(Shown("RankingPanel"));
    EXPECT_EQ(focusedName(), opener);

    // Through the name panel, which replaces the ranking, and back out of both. The focus
    // starts on the list's switch at the top, above the panel's two buttons.
    Key(engine::Key::Enter);
    Key(engine::Key::Down);
    EXPECT_EQ(focusedName(), "ScoreListButton");
    // Down leaves the switch for the row of two buttons, and Left makes sure of the one that
    // changes the name.
    Key(engine::Key::Down);
    Key(engine::Key::Left);
    EXPECT_EQ(focusedName(), "ChangeNameButton");
    Key(engine::Key::Enter);
    ASSERT_TRUE(Shown("ChangeNamePanel"));
    Key(engine::Key::Pause);
    ASSERT_TRUE(Shown("RankingPanel"));
    // The second Pause closes the ranking. The focus must return to the menu button that began the
    // chain, not to a control inside a hidden panel.
    Key(engine::Key::Pause);
    ASSERT_FALSE(Shown("RankingPanel"));
    EXPECT_EQ(focusedName(), opener);
}

TEST_F(MainMenuTest, APanelClosedByThePointerLeavesTheFocusHidden) {
    StartMenu();
    auto* navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
    Click("OptionsButton");
    ASSERT_TRUE(Shown("OptionsPanel"));
    // The panel was opened by a click while no focus was showing. Closing it, even by a key, has
    // none to give back, so none may appear.
    Key(engine::Key::Pause);
    EXPECT_EQ(navigator->focused(), nullptr);
}

TEST_F(MainMenuTest, TheKeyboardAloneTypesAndSavesANewName) {
    StartMenu();
    Click("RankingButton");
    Click("ChangeNameButton");
    auto* navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
    auto* field = Find("NameField")->GetComponent<engine::ui::InputField>();
    // The first Down lands on the save button, not on the field, so Up is needed to reach the
    // text.
    Key(engine::Key::Down);
    ASSERT_NE(navigator->focused(), nullptr);
    EXPECT_EQ(navigator->focused()->gameObject().name, "SaveButton");
    Key(engine::Key::Up);
    EXPECT_EQ(navigator->focused(), field);
    // Reaching the field by the keys also starts its editing, without an Enter.
    EXPECT_TRUE(field->isFocused());
    // Typed text waits for the next frame, so Step must run before the field shows it. It is added
    // after the name already there.
    engine::Input::AddTypedText("Bo");
    Step();
    EXPECT_EQ(field->text(), "PlayerBo");
    // Leaving the field by the keys ends its editing; Enter then saves.
    Key(engine::Key::Down);
    EXPECT_FALSE(field->isFocused());
    Key(engine::Key::Enter);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "PlayerBo");
}

TEST_F(MainMenuTest, TheBackKeyOnTheMenuOffersToQuitAndEnterQuits) {
    StartMenu();
    Key(engine::Key::Pause);
    ASSERT_TRUE(Shown("QuitPanel"));
    // The back key again keeps the game.
    Key(engine::Key::Pause);
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(engine::QuitRequested());
    Key(engine::Key::Pause);
    // No arrow key comes before this Enter: the panel must open with the answer that quits already
    // chosen.
    Key(engine::Key::Enter);
    EXPECT_TRUE(engine::QuitRequested());
}

TEST_F(MainMenuTest, TheBackKeyThatClosesAPanelDoesNotAlsoOfferToQuit) {
    StartMenu();
    Click("OptionsButton");
    // One press, two possible meanings: the open panel must use it up, so the menu beneath does
    // not also take it as a wish to quit.
    Key(engine::Key::Pause);
    EXPECT_FALSE(Shown("OptionsPanel"));
    EXPECT_FALSE(Shown("QuitPanel"));
}

TEST_F(MainMenuTest, TheQuitButtonAsksFirst) {
    StartMenu();
    EXPECT_FALSE(Shown("QuitPanel"));
    Click("QuitButton");
    ASSERT_TRUE(Shown("QuitPanel"));
    Click("QuitNo");
    EXPECT_FALSE(Shown("QuitPanel"));
    // Answering no must leave no request behind, since the second round below looks at the same
    // flag.
    EXPECT_FALSE(engine::QuitRequested());
    Click("QuitButton");
    Click("QuitYes");
    EXPECT_TRUE(engine::QuitRequested());
}

// A browser tab cannot be left from within the page: no quit button, and the back key on the
// bare menu offers nothing.
TEST_F(MainMenuTest, WhereTheAppCannotQuitNoQuitIsOffered) {
    // Quitting is allowed or forbidden for the whole process, so the default is put back when the
    // test ends, even by an early return.
    struct CanQuitAgain {
        ~CanQuitAgain() { engine::SetCanQuit(true); }
    } restore;
    // Must come before StartMenu, because the menu decides as it starts whether to offer the
    // button.
    engine::SetCanQuit(false);
    StartMenu();
    EXPECT_EQ(world().Find("QuitButton"), nullptr);
    Key(engine::Key::Pause);
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(engine::QuitRequested());
}

TEST_F(MainMenuTest, TheNamePanelNamesTheCharactersSavingWillLeaveOut) {
    // The hint is compared word for word, so the language is fixed before the menu starts.
    PlayerPrefsManager::SetLanguageKey("en");
    StartMenu();
    Click("RankingButton");
    Click("ChangeNameButton");
    auto* field = Find("NameField")->GetComponent<engine::ui::InputField>();
    auto* hint = Find("LeftOutHint")->GetComponent<engine::ui::UiText>();
    EXPECT_EQ(hint->text, "");
    // Clears the default name, so the field holds only what is typed next.
    field->SetText("");
    engine::Input::AddTypedText("\xc5\x81ukasz 77");  // "Łukasz 77", as typed
    // Typed text goes to the field being edited, so the field is activated before the frame that
    // delivers it.
    field->ActivateInputField();
    Step();
    ASSERT_EQ(field->text(), "\xc5\x81ukasz 77");
    // The letter takes two bytes in UTF-8 and must be named whole. Saving drops it and keeps the
    // other letters, the space and the digits: "ukasz 77".
    EXPECT_EQ(hint->text, "Will be left out:  \xc5\x81");
    Click("SaveButton");
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "ukasz 77");
    EXPECT_EQ(hint->text, "");

    // Nothing left: the note says the name stays the default one. (The save closed the panel
    // once its request ended, in the frame it was made.)
    Click("ChangeNameButton");
    field->SetText("?!");
    Step();
    // The characters left out are listed with two spaces before each. As both go, the second line
    // tells which name will stay.
    EXPECT_EQ(hint->text, "Will be left out:  ?  !\nNothing is left, so the name stays Player.");
}

// The classic levels open, with every level unlocked, and helpers for the grid's focus.
class LevelGridTest : public MenuFixture {
protected:
    void SetUp() override {
        PlayerPrefsManager::InitializePreferences();
        // 32 unlocked levels make 32 the newest, which the tests below expect the grid to open on.
        PlayerPrefsManager::SetClassicLevelUnlocked(32);
        StartMenu();
        Click("ClassicButton");
        navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
        list = Find("Levels")->GetComponent<engine::ui::ScrollList>();
    }
    // The level of the focused tile, 0 when the focus is not on one.
    int FocusedLevel() const {
        // Both a missing focus and a focus on something other than a level tile give 0, which is
        // no level number.
        const auto* w = navigator->focused();
        const auto* tile = w ? w->gameObject().GetComponent<ClassicLevelButton>() : nullptr;
        return tile ? tile->Level() : 0;
    }
    // False without a focus, so a test cannot pass because there was nothing to look for.
    bool FocusInView() const {
        const auto* w = navigator->focused();
        return w && list->Shows(w->gameObject().GetComponent<engine::ui::RectTransform>()->Rect());
    }

    // Both point into the menu scene and are looked up after the panel has been opened; they are
    // of no use once another scene is active.
    engine::ui::FocusNavigator* navigator = nullptr;
    engine::ui::ScrollList* list = nullptr;
};

TEST_F(LevelGridTest, TheGridOpensOnTheNextLevelAndEnterAlonePlaysIt) {
    // Opened by the pointer: nothing focused yet, the newest level already in view.
    EXPECT_EQ(FocusedLevel(), 0);
    // An offset above 0 shows that the grid has scrolled away from its top to bring the newest
    // level into view.
    EXPECT_GT(list->ScrollOffset(), 0);
    Key(engine::Key::Enter);
    EXPECT_EQ(Helpers::LevelToLoadName, "01_level_32");
}

TEST_F(LevelGridTest, TheFirstKeyShowsTheFocusOnTheNextLevel) {
    Key(engine::Key::Down);
    EXPECT_EQ(FocusedLevel(), 32);
    EXPECT_TRUE(FocusInView());
}

TEST_F(LevelGridTest, TheKeysPickLevel20AndTheGridScrollsToShowIt) {
    // Up to the first row (a page keeps the column), then to level 1.
    Key(engine::Key::Down);
    // The grid has six columns. Level 32 = 5 * 6 + 2 stands second in the sixth row, so two pages
    // up end in the first row on level 2.
    Key(engine::Key::PageUp);
    Key(engine::Key::PageUp);
    ASSERT_EQ(FocusedLevel(), 2);
    ASSERT_EQ(list->ScrollOffset(), 0);
    Key(engine::Key::Left);
    ASSERT_EQ(FocusedLevel(), 1);
    // Down the first column past the rows in view, then one to the right.
    for (int level : {7, 13, 19}) {
        Key(engine::Key::Down);
        EXPECT_EQ(FocusedLevel(), level);
        EXPECT_TRUE(FocusInView()) << level;
    }
    EXPECT_GT(list->ScrollOffset(), 0);
    Key(engine::Key::Right);
    ASSERT_EQ(FocusedLevel(), 20);
    EXPECT_TRUE(FocusInView());
    Key(engine::Key::Enter);
    EXPECT_EQ(Helpers::LevelToLoadName, "01_level_20");
}

TEST_F(LevelGridTest, AfterTheWheelEnterStartsALevelInView) {
    Key(engine::Key::Down);
    ASSERT_EQ(FocusedLevel(), 32);
    const engine::RectF view = list->Viewport();
    // The wheel acts on what lies under the pointer, so the pointer is first put in the middle of
    // the list, with the button up.
    engine::Input::SetPointer(view.x + view.w / 2, view.y + view.h / 2, false);
    // More than the grid can scroll, so the offset stops at 0 whatever one notch is worth.
    engine::Input::AddWheel(20);
    Step();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    // Level 32 is now out of view and the focus must have moved to a visible tile. Which one is
    // left open; the test only needs Enter to start the same level the focus shows.
    const int shown = FocusedLevel();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 32);
    EXPECT_TRUE(FocusInView());
    Key(engine::Key::Enter);
    EXPECT_EQ(Helpers::LevelToLoadName, "01_level_" + std::to_string(shown));
}

TEST_F(LevelGridTest, PageUpAndDownReachBothEndsOfTheGrid) {
    Key(engine::Key::Down);
    Key(engine::Key::PageUp);
    Key(engine::Key::PageUp);
    EXPECT_EQ(FocusedLevel(), 2);
    EXPECT_EQ(list->ScrollOffset(), 0);
    Key(engine::Key::PageDown);
    Key(engine::Key::PageDown);
    EXPECT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    // Level 25 begins the fifth of six rows, so the focus has to be in one of the last two.
    EXPECT_GE(FocusedLevel(), 25);
    EXPECT_TRUE(FocusInView());
}

}  // namespace

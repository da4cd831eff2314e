/*
 * Drives the save-name button through a small user interface and checks what is stored locally,
 * what the server lists afterwards and how the panel and its icon behave. A save starts with a
 * click, continues while the world is stepped, and ends when the closing callback raises
 * panelClosed. That counter is also what the wait loop watches, so it has to be zero before each
 * save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "online/BestPlayersClient.h"
#include "online/PlayerIdentity.h"
#include "online/SaveNameButton.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiSystem.h"
#include "settings/PlayerPrefsManager.h"
#include "support/RealServer.h"

namespace {

using P = PlayerPrefsManager;

// The change-name panel as the main menu will hold it: a name field with the save button inside
// it and a saving icon beside it, against the real server.
class SaveNameButtonTest : public RealServerTest {
protected:
    void SetUp() override {
        RealServerTest::SetUp();
        canvas = engine::ui::CreateCanvas(world);
        field = engine::ui::CreateInputField(canvas, "NameField", "Your name");
        savingIco = engine::ui::CreateUiObject(canvas, "SavingIco");
        // The button sits under the field's object because the saver is never handed the field;
        // the first test expects it to have found nameField itself.
        button = engine::ui::CreateButton(&field->gameObject(), "SaveButton", "Save", nullptr);
        saver = button->gameObject().AddComponent<SaveNameButton>();
        saver->savingIco = savingIco;
        // Counts instead of setting a flag, so closing the panel twice would be noticed.
        saver->closeChangeNamePanel = [this] { ++panelClosed; };
    }

    // Types the text, presses save and waits until the panel closes (or a few frames pass).
    void SaveTyped(const std::string& typed) {
        // The first step puts the stored name into the field, so typing before it could be
        // overwritten.
        world.Step();
        field->SetText(typed);
        button->onClick.Invoke();
        // Allows 5000 frames of at least 200 microseconds, about one second. If panelClosed were
        // not zero on entry, no frame would run.
        for (int frame = 0; frame < 5000 && panelClosed == 0; ++frame) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The name and star total the server lists for this player, if it lists them.
    std::optional<online::BestPlayerValues> Listed() {
        // An unreadable answer becomes an empty list here and so counts as not listed.
        const auto players = online::ReadBestPlayers(Answer(online::RequestBestPlayersStars()));
        for (const auto& p : players.value_or(std::vector<online::BestPlayerValues>{}))
            if (online::IsOwnUid(p.uid)) return p;
        return std::nullopt;
    }

    engine::Object* canvas = nullptr;
    engine::ui::InputField* field = nullptr;
    engine::Object* savingIco = nullptr;
    engine::ui::Button* button = nullptr;
    SaveNameButton* saver = nullptr;
    int panelClosed = 0;
};

TEST_F(SaveNameButtonTest, TheFieldStartsWithTheStoredNameAndTheIconHidden) {
    // Stored before the first step, since that is when the field takes its text.
    P::SetPlayerName("Ann");
    world.Step();
    EXPECT_EQ(saver->nameField.get(), field);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_FALSE(savingIco->activeSelf());
}

TEST_F(SaveNameButtonTest, ASavedNameIsCleanedStoredAndSentWithTheStarsOfThreeHundredLevels) {
    // Levels 1, 150 and 300 add up to 3 + 2 + 4 = 9. Level 301 lies past the limit; counting it
    // would give 18.
    P::SetStarsForLevel("1", 3);
    P::SetStarsForLevel("150", 2);
    P::SetStarsForLevel("300", 4);
    P::SetStarsForLevel("301", 9);
    struct Case {
        const char* typed;
        const char* stored;
        const char* sent;
    };
    // The last name cleans down to nothing, and "Player" is stored and sent in its place.
    const Case cases[] = {
        {"Rock-Star_1", "RockStar1", "RockStar1"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"!!!--???", "Player", "Player"},
    };
    for (const Case& c : cases) {
        panelClosed = 0;
        SaveTyped(c.typed);
        EXPECT_EQ(panelClosed, 1) << c.typed;
        EXPECT_EQ(P::GetPlayerName(), c.stored) << c.typed;
        EXPECT_FALSE(savingIco->activeSelf());
        const auto listed = Listed();
        ASSERT_TRUE(listed) << c.typed;
        EXPECT_EQ(listed->name, c.sent);
        EXPECT_EQ(listed->score, "9");
    }
}

TEST_F(SaveNameButtonTest, TheIconShowsWhileTheNameIsOnItsWay) {
    world.Step();
    field->SetText("Ann");
    button->onClick.Invoke();
    // No step follows the click, so the click itself has to show the icon and set the limit.
    EXPECT_TRUE(savingIco->activeSelf());
    EXPECT_EQ(field->characterLimit, SaveNameButton::kNameLimit);
    EXPECT_EQ(panelClosed, 0);
}

TEST_F(SaveNameButtonTest, AnEmptyFieldSendsNothingAndLeavesThePanelOpen) {
    world.Step();
    field->SetText("");
    button->onClick.Invoke();
    // Gives a request sent by mistake twenty frames to show itself.
    for (int frame = 0; frame < 20; ++frame) world.Step();
    EXPECT_EQ(panelClosed, 0);
    EXPECT_FALSE(savingIco->activeSelf());
    EXPECT_FALSE(Listed());
}

TEST_F(SaveNameButtonTest, AFailedRequestStillClosesThePanelAndKeepsTheName) {
    engine::HttpClient::Instance().Shutdown();
    server->Stop();
    // The name passes cleaning unchanged, and it has to be stored whether or not the server
    // answers.
    SaveTyped("Offline Ann");
    EXPECT_EQ(panelClosed, 1);
    EXPECT_FALSE(savingIco->activeSelf());
    EXPECT_EQ(P::GetPlayerName(), "Offline Ann");
}

}  // namespace

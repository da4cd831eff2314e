/*
 * Checks that the controls of the options panel reach PlayerPrefsManager, and that the music
 * player follows the stored volume. The panel tests load the menu and open the panel with
 * OptionsButton before they look at a control. Each test starts with a new in-memory preferences
 * store, so values read before any change are the defaults, such as sound 1 and music volume 0.3.
 */
#include <gtest/gtest.h>

#include "content/ui/UiParts.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/MenuControlsManager.h"
#include "shell/MenuFixture.h"
#include "shell/MusicManager.h"

namespace {

class OptionsTest : public MenuFixture {
protected:
    // Returns null both for a missing object and for one without a slider, so callers assert on
    // the result before using it.
    engine::ui::Slider* SliderOf(const std::string& name) {
        engine::Object* o = Find(name);
        return o ? o->GetComponent<engine::ui::Slider>() : nullptr;
    }
};

TEST_F(OptionsTest, TheSoundSliderIsCutToAWholeState) {
    StartMenu();
    Click("OptionsButton");
    engine::ui::Slider* sound = SliderOf("SoundSlider");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->value(), 1);
    // With whole numbers off, the slider can hold 0.9 itself. The stored state is then 0, which
    // shows the fraction is cut off; rounding would have given 1.
    sound->wholeNumbers = false;
    sound->SetValue(0.9f);
    Step();
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 0);
    sound->SetValue(1);
    Step();
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 1);
}

TEST_F(OptionsTest, TheMusicSliderSetsTheVolumeAtOnce) {
    StartMenu();
    Click("OptionsButton");
    engine::ui::Slider* music = SliderOf("MusicSlider");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->value(), 0.3f);
    music->SetValue(0);
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetMusicState(), 0);
    // The stored value alone would not prove the change is heard, so the live audio source is
    // checked as well.
    ASSERT_NE(MusicManager::instance, nullptr);
    EXPECT_FLOAT_EQ(MusicManager::instance->audioSource->volume(), 0);
}

TEST_F(OptionsTest, LayoutButtonsActAsARadioGroup) {
    StartMenu();
    Click("OptionsButton");
    Click("Controls1");
    EXPECT_EQ(PlayerPrefsManager::GetControlsType(), 1);
    for (auto* b : world().FindObjectsOfType<MenuControlsManager>()) {
        // Exactly the button whose type was picked, 1, must have its own green; the others must
        // have their gray. Only the g channel is compared.
        const engine::Color c = b->image->color;
        const engine::Color want = b->type == 1 ? b->green : b->gray;
        EXPECT_EQ(c.g, want.g) << b->type;
    }
}

TEST_F(OptionsTest, ALanguageButtonStoresTheLanguageAndReloadsTheMenu) {
    StartMenu();
    Click("OptionsButton");
    Click("Lang_de");
    // Click has already run one frame; this one leaves room for the scene reload. The name
    // "00_start" is the same before and after it, so the closed panel is what shows that the menu
    // was loaded anew.
    Step();
    EXPECT_EQ(PlayerPrefsManager::GetLanguageKey(), "de");
    EXPECT_EQ(world().activeSceneName(), "00_start");
    EXPECT_FALSE(Shown("OptionsPanel"));
}

TEST_F(OptionsTest, TheKeyboardReachesEveryControlOfThePanel) {
    StartMenu();
    Click("OptionsButton");
    auto* navigator = world().Find("Canvas")->GetComponent<engine::ui::FocusNavigator>();
    // Gives an empty string when nothing has focus, so a lost focus fails the comparison instead
    // of dereferencing null.
    const auto focusedName = [navigator] {
        return navigator->focused() ? navigator->focused()->gameObject().name : std::string();
    };
    Key(engine::Key::Down);
    EXPECT_EQ(focusedName(), "MusicSlider");
    Key(engine::Key::Down);
    EXPECT_EQ(focusedName(), "SoundSlider");
    // Below the wide slider: the layout buttons, not the language row under them.
    Key(engine::Key::Down);
    EXPECT_EQ(focusedName(), "Controls1");
    Key(engine::Key::Right);
    EXPECT_EQ(focusedName(), "Controls2");
    Key(engine::Key::Enter);
    EXPECT_EQ(PlayerPrefsManager::GetControlsType(), 2);
    Key(engine::Key::Down);
    // rfind with position 0 is a prefix test. Any language button will do here, and on the way
    // back up any layout button, since only the row matters.
    EXPECT_EQ(focusedName().rfind("Lang_", 0), 0u) << focusedName();
    Key(engine::Key::Up);
    EXPECT_EQ(focusedName().rfind("Controls", 0), 0u) << focusedName();
}

TEST_F(OptionsTest, TheLanguageInUseIsTheOneButtonDrawnBright) {
    // Stored before the menu loads, so its buttons find "ru" in use from the start.
    PlayerPrefsManager::SetLanguageKey("ru");
    StartMenu();
    Click("OptionsButton");
    for (const char* lang : {"en", "pl", "ru", "de"}) {
        const engine::Color color =
            Find(std::string("Lang_") + lang)->GetComponent<engine::ui::UiImage>()->color;
        const engine::Color expected = std::string(lang) == "ru"
                                           ? content::ui::colors::kDefaultButton
                                           : content::ui::colors::kOtherButton;
        EXPECT_EQ(color.r, expected.r) << lang;
        EXPECT_EQ(color.g, expected.g) << lang;
    }
}

TEST_F(OptionsTest, TheMenuPlaysTheMenuTuneThenEachPlayDrawsOneAndTheMenuKeepsIt) {
    StartMenu();
    MusicManager* music = MusicManager::instance;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->audioSource->clip, "Music/Menu");
    EXPECT_FLOAT_EQ(music->audioSource->volume(), 0.3f);
    EXPECT_TRUE(music->audioSource->loop);
    ASSERT_TRUE(world().LoadSceneNow("01_level_1"));
    EXPECT_EQ(MusicManager::instance, music) << "the player survives scene loads";
    // The tune is drawn at random from 1 to 4, so the expected clip is built from the drawn
    // number: 3 would mean "Music/Play3".
    const int drawn = music->choosenMusic;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 4);
    EXPECT_EQ(music->audioSource->clip, "Music/Play" + std::to_string(drawn));
    // Taken before going back to the menu. The count must then rise by exactly one: the kept tune
    // is started once more, at the newly stored volume of 0.6, and not left running untouched.
    const int plays = music->audioSource->playCount();
    PlayerPrefsManager::SetMusicState(0.6f);
    StartMenu();
    EXPECT_EQ(MusicManager::instance, music) << "the menu's copy destroys itself";
    EXPECT_EQ(music->audioSource->clip, "Music/Play" + std::to_string(drawn));
    EXPECT_FLOAT_EQ(music->audioSource->volume(), 0.6f);
    EXPECT_EQ(music->audioSource->playCount(), plays + 1);
}

}  // namespace

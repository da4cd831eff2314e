/*
 * Checks the translation tables and how a language is chosen from them: the stored choice, then
 * the device's locale list, then the locale environment, and English when none of these helps. The
 * table tests compare each language with English, while the lookup tests set up one source and ask
 * LanguageDetect and Constans for the outcome. Store, locale source and environment belong to the
 * whole process, so the fixture clears them for each test and restores the environment afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/core/World.h"
#include "platform/services/AppSettings.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"
#include "settings/LanguageDetect.h"
#include "settings/PlayerPrefsManager.h"
#include "settings/Translate.h"

namespace {

// The environment test pairs its values with these names by index, so the order here and in its
// values array must stay the same.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// A fresh store and a device that reports the given locales (none: the query fails), with the
// locale variables out of the way.
class TranslationTest : public ::testing::Test {
protected:
    TranslationTest() {
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
        for (const char* name : kLocaleVariables) {
            // getenv gives null for a variable that is not set, and such a name is left out of
            // saved_. The text is copied before unsetenv, which may invalidate the pointer.
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
    }
    ~TranslationTest() override {
        engine::SetPreferredLocalesSource(nullptr);
        // Unsetting comes first, so a variable that a test introduced but that was not there
        // before does not linger.
        for (const char* name : kLocaleVariables) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    static void Device(std::vector<std::string> locales) {
        // Captures the list by value because the source is called after Device has returned.
        engine::SetPreferredLocalesSource([locales] { return locales; });
    }

private:
    std::map<std::string, std::string> saved_;
};

// Equal sizes together with each English key being found mean that the key sets are the same, so a
// language cannot have surplus keys either.
TEST_F(TranslationTest, EveryLanguageHoldsEveryKeyWithTheSameLineBreaks) {
    const auto& table = Constans::TRANSLATIONS();
    ASSERT_EQ(table.size(), 4u);
    const Constans::Texts& english = table.at("en");
    EXPECT_EQ(english.size(), 175u);
    for (const char* language : {"pl", "ru", "de"}) {
        const Constans::Texts& texts = table.at(language);
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : english) {
            auto it = texts.find(key);
            // An ASSERT, since the iterator is dereferenced right below.
            ASSERT_NE(it, texts.end()) << language << " lacks " << key;
            EXPECT_FALSE(it->second.empty()) << language << " " << key;
            // Only the number of line breaks has to match; each language may place them where its
            // words allow.
            EXPECT_EQ(std::count(it->second.begin(), it->second.end(), '\n'),
                      std::count(text.begin(), text.end(), '\n'))
                << language << " " << key;
        }
    }
}

// Bold markup as in English; dashes and quotation marks of the language itself, not a hyphen
// between spaces or typewriter quotes (an apostrophe inside a word, as in "geht's", is fine).
TEST_F(TranslationTest, TranslationsKeepTheMarkupAndUseTheirLanguagesDashesAndQuotes) {
    const auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    // The cast is needed because isalpha is undefined for negative values, and the bytes of
    // non-ASCII letters in UTF-8 are negative where char is signed.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)); };
    const auto& table = Constans::TRANSLATIONS();
    for (const char* language : {"pl", "ru", "de"}) {
        for (const auto& [key, text] : table.at(language)) {
            const std::string& english = table.at("en").at(key);
            for (const char* tag : {"<b>", "</b>"})
                EXPECT_EQ(count(text, tag), count(english, tag)) << language << " " << key;
            EXPECT_EQ(count(text, " - "), 0u) << language << " " << key << ": " << text;
            EXPECT_EQ(count(text, "\""), 0u) << language << " " << key << ": " << text;
            // An apostrophe passes with a letter on both sides. The bounds are tested first, so
            // neither neighbour is read outside the text.
            for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 1))
                EXPECT_TRUE(at > 0 && at + 1 < text.size() && isLetter(text[at - 1]) &&
                            isLetter(text[at + 1]))
                    << language << " " << key << ": " << text;
        }
    }
}

TEST_F(TranslationTest, EnglishTextsAreAsWrittenAndTheSupportAddressEndsTheInvitation) {
    PlayerPrefsManager::SetLanguageKey("en");
    EXPECT_EQ(Constans::GetTranslation("invite_friens"), "INVITE\nFRIENDS");
    EXPECT_EQ(Constans::GetTranslation("connection_error"),
              "Error. Check your internet connection!");
    EXPECT_EQ(Constans::GetTranslation("favourites"), "Favorites");
    const std::string& address = engine::AppSettings::Current().supportAddress;
    // With an empty address the ending checked below would shrink to a colon and a space and prove
    // little.
    ASSERT_FALSE(address.empty());
    for (const auto& [language, texts] : Constans::TRANSLATIONS()) {
        const std::string& text = texts.at("write_about_translations");
        // Guards the subtraction below: sizes are unsigned, so a text that is too short would wrap
        // to a huge position and make substr throw. The 2 stands for the colon and the space.
        ASSERT_GT(text.size(), address.size() + 2) << language;
        EXPECT_EQ(text.substr(text.size() - address.size() - 2), ": " + address) << language;
    }
    EXPECT_EQ(
        Constans::GetTranslation("write_about_translations"),
        "If you want this game in your language or have any comments write to me: " + address);
}

TEST_F(TranslationTest, TheLanguageIsTheStoredChoiceThenTheDeviceThenEnglish) {
    // The language and the text are checked separately because they can part ways: a stored "xx"
    // is reported as "xx", while its text comes from English. The device's "de" is not consulted,
    // since a stored choice exists.
    const struct {
        const char* stored;
        std::vector<std::string> device;
        const char* language;
        const char* exit;
    } cases[] = {
        {"de", {"ru_RU"}, "de", "Zurück"},
        {"", {"ru_RU"}, "ru", "Назад"},
        {"", {"pl-PL", "en_GB"}, "pl", "Wróć"},
        // The first locale whose language the table has counts.
        {"", {"fr_FR", "de_DE"}, "de", "Zurück"},
        {"", {"fr_FR"}, "en", "Exit"},
        {"", {"C", "de_AT"}, "de", "Zurück"},
        // The query failing.
        {"", {}, "en", "Exit"},
        // A stored language the table lacks reads as English rather than failing.
        {"xx", {"de_DE"}, "xx", "Exit"},
    };
    for (const auto& c : cases) {
        PlayerPrefsManager::SetLanguageKey(c.stored);
        Device(c.device);
        EXPECT_EQ(LanguageDetect::GetLanguage(), c.language) << c.stored;
        EXPECT_EQ(Constans::GetTranslation("exit"), c.exit) << c.stored;
    }
}

// "de_DE.UTF-8" is reduced to "de". "C.UTF-8" names no language and ends in English, the same as
// no variable at all.
TEST_F(TranslationTest, WithoutADeviceListTheLangVariableIsAsked) {
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(LanguageDetect::GetLanguage(), "de");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(LanguageDetect::GetLanguage(), "en");
    unsetenv("LANG");
    EXPECT_EQ(LanguageDetect::GetLanguage(), "en");
}

TEST_F(TranslationTest, TheEnvironmentIsReadAsGettextReadsIt) {
    const struct {
        // An empty text in a row means that the variable is not set.
        const char *language, *lcAll, *lcMessages, *lang;
        const char* expected;
    } cases[] = {
        {"fr:pl", "", "", "de_DE.UTF-8", "pl"},  // LANGUAGE first, skipping what is missing
        {"pt_BR:de_AT", "", "", "en_US", "de"},
        {"fr", "", "", "ru_RU.UTF-8", "ru"},          // then the locale itself
        {"ru", "", "", "C.UTF-8", "en"},              // no LANGUAGE under the C locale
        {"ru", "", "", "", "en"},                     // nor without any locale
        {"", "ru_RU.UTF-8", "pl_PL", "de_DE", "ru"},  // LC_ALL before LC_MESSAGES and LANG
        {"", "", "pl_PL", "de_DE", "pl"},             // LC_MESSAGES before LANG
        {"", "fr_FR", "", "de_DE", "en"},             // the locale in force is French
        {"de", "C", "", "pl_PL", "en"},               // LC_ALL=C: untranslated
    };
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        // Sets or unsets each variable in each round, so no value from the row before stays in
        // force.
        for (size_t i = 0; i < std::size(kLocaleVariables); ++i) {
            if (*values[i] != '\0')
                setenv(kLocaleVariables[i], values[i], 1);
            else
                unsetenv(kLocaleVariables[i]);
        }
        EXPECT_EQ(LanguageDetect::GetLanguage(), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
}

// As the rows show, a code is two or three letters, turned to lower case: "DE" gives "de" and
// "fil_PH" gives "fil". One letter, a digit as in "en1" or a longer word gives an empty code,
// which callers can skip as no language.
TEST_F(TranslationTest, LocaleNamesGiveTheirLanguageCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"pl_PL.UTF-8", "pl"}, {"pt-BR", "pt"},   {"DE", "de"},
        {"sr@latin", "sr"},    {"fil_PH", "fil"}, {"C", ""},
        {"POSIX", ""},         {"", ""},          {"e", ""},
        {"en1_US", ""},        {"toolong_X", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(engine::LanguageOfLocale(locale), code) << locale;
}

// A lookup with an unknown key has to return an empty text and not throw, even with a supported
// language chosen.
TEST_F(TranslationTest, AKeyTheTableLacksGivesTheEmptyText) {
    PlayerPrefsManager::SetLanguageKey("pl");
    EXPECT_EQ(Constans::GetTranslation("no_such_key"), "");
    EXPECT_EQ(Constans::GetTranslation(""), "");
}

TEST_F(TranslationTest, ATranslatingLabelShowsItsKeysTextWhenFirstActive) {
    engine::World world;
    engine::Object* canvas = engine::ui::CreateCanvas(world);
    PlayerPrefsManager::SetLanguageKey("ru");
    engine::ui::UiText* label = engine::ui::CreateText(canvas, "Title", "placeholder", 40);
    // The key is assigned after AddComponent has returned, so the component cannot look its text
    // up while being created; it has to wait for the world's step.
    label->gameObject().AddComponent<Translate>()->translateKey = "paused";
    engine::ui::UiText* missing = engine::ui::CreateText(canvas, "Other", "placeholder", 40);
    missing->gameObject().AddComponent<Translate>()->translateKey = "no_such_key";
    // Without a label there is nothing to set, and nothing fails.
    engine::ui::CreateUiObject(canvas, "Bare")->AddComponent<Translate>()->translateKey = "paused";
    world.Step();
    EXPECT_EQ(label->text, "Пауза");
    // An unknown key blanks the label; the placeholder does not stay.
    EXPECT_EQ(missing->text, "");
}

}  // namespace

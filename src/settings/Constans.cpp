/*
 * Joins the per-language text maps into one table and looks texts up in it. The table is built on
 * the first call to TRANSLATIONS, which also adds the support address to one text of each
 * language. GetTranslation then picks a language through LanguageDetect, which itself consults the
 * table to see whether the device's language is present. Building the table must therefore not ask
 * for the current language, or its initialisation would re-enter itself.
 */
#include "settings/Constans.h"

#include "platform/services/AppSettings.h"
#include "settings/LanguageDetect.h"
#include "settings/translations/Translations.h"

namespace {
// Must stay a key of the table: GetTranslation uses the entry it finds for this code without a
// further check.
constexpr const char* kFallbackLanguage = "en";
// Its text ends with the support address, which is a setting, not a translation.
constexpr const char* kWriteAboutTranslationsKey = "write_about_translations";
}  // namespace

const std::map<std::string, Constans::Texts>& Constans::TRANSLATIONS() {
    // A function-local static is initialised once even when several threads make the first call,
    // and callers may keep references into it.
    static const std::map<std::string, Texts> table = [] {
        std::map<std::string, Texts> t{{"en", translations::English()},
                                       {"pl", translations::Polish()},
                                       {"ru", translations::Russian()},
                                       {"de", translations::German()}};
        // The address is read during this one build, so a later change of the setting does not
        // reach the texts. The += would create the entry in a language that lacked it, leaving the
        // bare address as its text.
        for (auto& [language, texts] : t)
            texts[kWriteAboutTranslationsKey] += engine::AppSettings::Current().supportAddress;
        return t;
    }();
    return table;
}

std::string Constans::GetTranslation(const std::string& key) {
    const auto& table = TRANSLATIONS();
    auto language = table.find(LanguageDetect::GetLanguage());
    // Reached when the stored language code is not in the table, since GetLanguage returns a
    // stored code unchecked.
    if (language == table.end()) language = table.find(kFallbackLanguage);
    // The fallback works by whole language, not by key: a key missing from German gives the empty
    // text, not the English one.
    auto text = language->second.find(key);
    return text == language->second.end() ? std::string() : text->second;
}

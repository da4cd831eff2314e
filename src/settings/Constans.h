#pragma once
#include <map>
#include <string>

// The fixed texts of the game in every language, under common keys.
class Constans {
public:
    using Texts = std::map<std::string, std::string>;

    // Language code ("en", "pl", "ru", "de") to its texts. Built on first use and never changed;
    // every language holds the same keys.
    static const std::map<std::string, Texts>& TRANSLATIONS();

    // The text of key in the current language (LanguageDetect); a language the table lacks
    // reads as English, and a key it lacks as the empty text.
    static std::string GetTranslation(const std::string& key);
};

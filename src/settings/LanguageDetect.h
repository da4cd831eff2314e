#pragma once
#include <string>

// Which language the game speaks: the player's choice, else the device's.
class LanguageDetect {
public:
    // The stored "lang" when set; otherwise the first of the device's languages that the
    // translation table has; otherwise "en". Worked out anew at every call, so a new choice
    // applies at once.
    static std::string GetLanguage();
};

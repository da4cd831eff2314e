/*
 * Picks the language code: a stored one is returned as it stands, while device languages count
 * only when the table lists them.
 */
#include "settings/LanguageDetect.h"

#include "platform/services/DeviceLanguage.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

std::string LanguageDetect::GetLanguage() {
    std::string stored = PlayerPrefsManager::GetLanguageKey();
    if (!stored.empty()) return stored;
    for (const std::string& device : engine::DeviceLanguages())
        if (Constans::TRANSLATIONS().count(device)) return device;
    return "en";
}

/*
 * Chooses the language code by trying the stored preference, the device and a fixed default in
 * that order, keeping no state of its own.
 */
#include "settings/LanguageDetect.h"

#include "platform/services/DeviceLanguage.h"
#include "settings/Constans.h"
#include "settings/PlayerPrefsManager.h"

std::string LanguageDetect::GetLanguage() {
    std::string stored = PlayerPrefsManager::GetLanguageKey();
    // A stored code is not checked against the table; GetTranslation reads an unknown one as
    // English.
    if (!stored.empty()) return stored;
    std::string device = engine::DeviceLanguage();
    if (!device.empty() && Constans::TRANSLATIONS().count(device)) return device;
    return "en";
}

/*
 * Fills the app settings from the settings file and from command-line flags, each flag overwriting
 * one field.
 */
#include "shell/SettingsFlags.h"

#include <sstream>

#include "platform/core/Log.h"

namespace shell {

void LoadSettingsFile(engine::AppSettings& settings) {
    const std::string path = engine::DefaultConfigDir() + "/settings.ini";
    const std::string error = engine::LoadAppSettings(path, settings);
    // A failed load is only a warning, and the run goes on.
    if (!error.empty()) engine::Log::Warning("settings: " + error);
}

// Keep this list in step with the branches of ApplySettingFlag, which returns false for a flag it
// doesn't know.
bool IsSettingFlag(const std::string& flag) {
    return flag == "--store-link" || flag == "--other-games" || flag == "--support-address" ||
           flag == "--ad-unit";
}

bool ApplySettingFlag(const std::string& flag, const std::string& value,
                      engine::AppSettings& settings) {
    if (flag == "--store-link") {
        settings.storeLink = value;
    } else if (flag == "--other-games") {
        // The flag replaces the earlier links; it doesn't add to them. Links are split at
        // whitespace, so "a b" gives two and an empty value leaves none.
        settings.otherGamesLinks.clear();
        std::istringstream in(value);
        for (std::string link; in >> link;) settings.otherGamesLinks.push_back(link);
    } else if (flag == "--support-address") {
        settings.supportAddress = value;
    } else if (flag == "--ad-unit") {
        settings.adUnitId = value;
    } else {
        return false;
    }
    return true;
}

}  // namespace shell

#pragma once
#include <string>

#include "platform/services/AppSettings.h"

namespace shell {

// Reads the settings file of the settings folder into the settings; a bad line is logged and
// the rest still applies.
void LoadSettingsFile(engine::AppSettings& settings);

// The command-line flags that override a setting (--server, checked more closely, is the
// server connection's): --store-link URL,
// --other-games "URL URL", --support-address TEXT, --ad-unit ID. True when `flag` is one of
// them (and then it has been applied).
bool ApplySettingFlag(const std::string& flag, const std::string& value,
                      engine::AppSettings& settings);
bool IsSettingFlag(const std::string& flag);

}  // namespace shell

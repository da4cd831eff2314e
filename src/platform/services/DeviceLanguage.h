#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The lowercase language code of a locale name: "pl_PL.UTF-8", "pl-PL" and "PL" give "pl".
// Empty for the neutral "C" and "POSIX" locales and for anything that does not start with a
// two- or three-letter code.
std::string LanguageOfLocale(const std::string& locale);

// Where the device's preferred locales come from, best first. The windowed app installs the
// system's list; without one (headless runs) only the environment is asked.
using PreferredLocalesSource = std::function<std::vector<std::string>()>;
void SetPreferredLocalesSource(PreferredLocalesSource source);

// The device's language code: the first preferred locale that names a language, else the LANG
// environment variable; empty when neither names one.
std::string DeviceLanguage();

}  // namespace engine

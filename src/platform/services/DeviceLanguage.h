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

// The device's language codes, best first: the preferred locales, then the environment as
// gettext reads it: the LANGUAGE list (unless the locale in force is C or POSIX), then that
// locale, the first of LC_ALL, LC_MESSAGES and LANG that is set. Entries that name no language
// are left out; the caller takes the first it has texts for.
std::vector<std::string> DeviceLanguages();

}  // namespace engine

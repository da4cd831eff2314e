#include "platform/services/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

PreferredLocalesSource& Source() {
    static PreferredLocalesSource source;
    return source;
}

}  // namespace

std::string LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The code ends at the first separator: "en_US" gives "en", while "C.UTF-8" leaves "c",
        // which the length check below rejects.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // ISO 639 codes have two or three letters; "C" and "POSIX" name no language.
    if (code.size() < 2 || code.size() > 3) return {};
    return code;
}

void SetPreferredLocalesSource(PreferredLocalesSource source) {
    Source() = std::move(source);
}

std::vector<std::string> DeviceLanguages() {
    std::vector<std::string> locales;
    if (Source()) locales = Source()();
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // The locale in force for messages is the first of these that is set; the later ones do not
    // count then, as for gettext.
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages.empty()) messages = variable(name);
    // gettext ignores LANGUAGE under the C locale (or none), so that C stays untranslated.
    if (!LanguageOfLocale(messages).empty()) {
        std::istringstream list(variable("LANGUAGE"));
        for (std::string entry; std::getline(list, entry, ':');) locales.push_back(entry);
    }
    locales.push_back(messages);

    std::vector<std::string> codes;
    for (const std::string& locale : locales)
        if (std::string code = LanguageOfLocale(locale); !code.empty()) codes.push_back(code);
    return codes;
}

}  // namespace engine

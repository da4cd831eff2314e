/*
 * Derives a language code from the installed locale source, falling back to LANG. The source is
 * asked anew on each call, so a changed list takes effect at once.
 */
#include "platform/services/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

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

std::string DeviceLanguage() {
    if (Source())
        for (const std::string& locale : Source()()) {
            // Entries that name no language are skipped rather than ending the search.
            std::string code = LanguageOfLocale(locale);
            if (!code.empty()) return code;
        }
    const char* lang = std::getenv("LANG");
    return lang ? LanguageOfLocale(lang) : std::string();
}

}  // namespace engine

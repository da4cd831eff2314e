#pragma once
#include <string>
#include <vector>

namespace engine {
// The system's preferred locales, best first ("pl_PL", "en"); empty when SDL cannot tell, and
// on desktop Unix, where SDL only reads the environment.
std::vector<std::string> SdlPreferredLocales();
// Opens a link with the system's browser or store.
void SdlOpenUrl(const std::string& url);
// Puts text on the system's clipboard.
void SdlSetClipboardText(const std::string& text);
}  // namespace engine

/*
 * Keeps the bound callbacks and the latest link and clipboard text in one shared State. Each
 * request is recorded before its callback runs, so the last values hold even when the callback is
 * missing or returns false, which is only logged.
 */
#include "platform/services/SystemServices.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct State {
    SystemServiceBinding binding;
    std::string lastUrl, lastClipboard;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void OpenUrl(const std::string& url) {
    S().lastUrl = url;
    // An empty link is remembered but never reaches the binding.
    if (url.empty()) return;
    if (S().binding.openUrl && !S().binding.openUrl(url)) Log::Warning("could not open " + url);
}

void SetClipboardText(const std::string& text) {
    S().lastClipboard = text;
    if (S().binding.setClipboardText && !S().binding.setClipboardText(text))
        Log::Warning("could not put the text on the clipboard");
}

void BindSystemServices(SystemServiceBinding binding) {
    S().binding = std::move(binding);
}

const std::string& LastOpenedUrl() {
    return S().lastUrl;
}

const std::string& LastClipboardText() {
    return S().lastClipboard;
}

}  // namespace engine

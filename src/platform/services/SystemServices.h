#pragma once
#include <functional>
#include <string>

namespace engine {

// What the game asks of the operating system beyond the window: open a link in the system's
// browser, and put text on the clipboard. The windowed game binds them to SDL; without a binding
// (headless runs, tests) they only remember their last call.
void OpenUrl(const std::string& url);
void SetClipboardText(const std::string& text);

struct SystemServiceBinding {
    std::function<bool(const std::string& url)> openUrl;
    std::function<bool(const std::string& text)> setClipboardText;
};
void BindSystemServices(SystemServiceBinding binding);

// The last link opened and text copied, whether or not a binding carried them out.
const std::string& LastOpenedUrl();
const std::string& LastClipboardText();

}  // namespace engine

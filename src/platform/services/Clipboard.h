#pragma once
#include <functional>
#include <string>

namespace engine {

// Puts text on the system's clipboard. The windowed app installs the system's writer; without
// one (headless runs) the text is only remembered.
void SetClipboardText(const std::string& text);
void SetClipboardWriter(std::function<void(const std::string&)> writer);
// The last text put there, whether or not a writer carried it out.
const std::string& LastClipboardText();

// Offers text to the system's share sheet where there is one (a phone's browser), else puts it
// on the clipboard. True when it went to the clipboard, so the caller confirms that on screen.
bool ShareText(const std::string& text);
// The share sheet: takes the text and tells whether it opened; without one, ShareText copies.
void SetShareSheet(std::function<bool(const std::string&)> sheet);

}  // namespace engine

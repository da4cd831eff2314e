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

}  // namespace engine

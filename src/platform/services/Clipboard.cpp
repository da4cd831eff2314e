/*
 * Passes copied or shared text to callbacks held in one process-wide state, and remembers the last
 * copied text even without a writer.
 */
#include "platform/services/Clipboard.h"

#include <utility>

namespace engine {
namespace {
struct State {
    std::function<void(const std::string&)> writer;
    std::function<bool(const std::string&)> sheet;
    std::string last;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void SetClipboardText(const std::string& text) {
    S().last = text;
    if (S().writer) S().writer(text);
}

void SetClipboardWriter(std::function<void(const std::string&)> writer) {
    S().writer = std::move(writer);
}

// Returns true when the text was copied instead, because there is no sheet or the sheet returned
// false.
bool ShareText(const std::string& text) {
    if (S().sheet && S().sheet(text)) return false;
    SetClipboardText(text);
    return true;
}

void SetShareSheet(std::function<bool(const std::string&)> sheet) {
    S().sheet = std::move(sheet);
}

const std::string& LastClipboardText() {
    return S().last;
}

}  // namespace engine

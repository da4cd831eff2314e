/*
 * Remembers the latest text in one process-wide state and forwards it to the writer if one is set;
 * a writer installed later is not given earlier text.
 */
#include "platform/services/Clipboard.h"

#include <utility>

namespace engine {
namespace {
struct State {
    std::function<void(const std::string&)> writer;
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

const std::string& LastClipboardText() {
    return S().last;
}

}  // namespace engine

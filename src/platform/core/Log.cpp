/*
 * Each line written is appended to a static in-memory list and, unless echo is off, printed to
 * stderr; Debug lines are kept even when verbose is off and they are not printed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
constexpr size_t kMaxKeptLines = 2000;
std::vector<std::string>& Tail() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
bool& Verbose() {
    // The environment is read once, at the first call; SetVerbose then overwrites the result.
    static bool verbose = [] {
        const char* value = std::getenv(Log::kVerboseVariable);
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return verbose;
}
}  // namespace

void Log::Write(Level level, const std::string& text) {
    auto& lines = Tail();
    // At 2000 lines the oldest 1000 go at once, so the list holds 1001 after this write and the
    // shift of the remaining lines is rare.
    if (lines.size() >= kMaxKeptLines)
        lines.erase(lines.begin(), lines.begin() + kMaxKeptLines / 2);
    lines.push_back(text);
    if (Echo() && (level != Level::Debug || Verbose())) {
        const char* prefix = level == Level::Error     ? "error: "
                             : level == Level::Warning ? "warning: "
                                                       : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
}

const std::vector<std::string>& Log::Lines() {
    return Tail();
}
void Log::Clear() {
    Tail().clear();
}
// Searches only the lines still kept, so text already dropped or cleared is not found.
bool Log::Contains(const std::string& fragment) {
    for (const auto& l : Tail())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::SetEcho(bool echoToStderr) {
    Echo() = echoToStderr;
}
void Log::SetVerbose(bool verbose) {
    Verbose() = verbose;
}
bool Log::IsVerbose() {
    return Verbose();
}

}  // namespace engine

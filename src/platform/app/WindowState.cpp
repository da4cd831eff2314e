/*
 * Keeps the window's size and fullscreen state as lines of text, one key and value each. Loading
 * starts from the defaults and overwrites only the fields whose lines parse, so a damaged line
 * costs just its own value. Saving replaces the whole file with the three keys that loading looks
 * for.
 */
#include "platform/app/WindowState.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/SmallFile.h"

namespace engine {
namespace {
// Succeeds only when the number fills the text to its end: "12px", an empty text and a value too
// large for an int all fail.
bool ReadInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

WindowState LoadWindowState(const std::string& path) {
    WindowState state;
    std::error_code ec;
    // No file yet is the first run; anything else that cannot be read keeps the defaults.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return state;
    std::string text;
    if (std::string error = ReadSmallFile(path, "window state", kMaxWindowStateBytes, text);
        !error.empty()) {
        Log::Warning(error + "; the window opens at its default size");
        return state;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
        value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
        int n = 0;
        if (!ReadInt(value, n)) continue;
        // Out-of-range sizes are pulled to the nearest limit, so a width of 100 loads as 320. When
        // a key is repeated, its last line that parses wins.
        if (key == "width") state.width = std::clamp(n, kMinWindowSide, kMaxWindowSide);
        if (key == "height") state.height = std::clamp(n, kMinWindowSide, kMaxWindowSide);
        if (key == "fullscreen") state.fullscreen = n != 0;
    }
    return state;
}

bool SaveWindowState(const std::string& path, const WindowState& state) {
    std::error_code ec;
    const std::filesystem::path file(path);
    // A bare file name has no folder to create. An error here is not examined, since opening the
    // file then fails and the result is false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << "width = " << state.width << "\nheight = " << state.height
        << "\nfullscreen = " << (state.fullscreen ? 1 : 0) << "\n";
    // Flushing before the result is taken lets a failed write of the buffered text show in it.
    return bool(out.flush());
}

}  // namespace engine

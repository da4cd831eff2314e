/*
 * Fills an AppSettings from a small text file, overwriting just the fields whose keys appear. The
 * file is read whole before parsing, so a failed read changes no setting, while a bad line is
 * noted and the reading goes on.
 */
#include "platform/services/AppSettings.h"

#include <filesystem>
#include <sstream>

#include "platform/services/SmallFile.h"

namespace engine {
namespace {

// Dropping '\r' matters for files with Windows line endings, since getline removes only the '\n'.
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

AppSettings& AppSettings::Current() {
    static AppSettings settings;
    return settings;
}

std::string LoadAppSettings(const std::string& path, AppSettings& settings) {
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // ReadSmallFile instead of passing for a missing file.
    std::error_code ec;
    // A missing file is the usual case; one that is there but cannot be read is worth saying.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
    std::string text;
    if (std::string error = ReadSmallFile(path, "settings file", kMaxSettingsFileBytes, text);
        !error.empty())
        return error;
    std::istringstream in(text);
    std::string firstError;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = Trim(line);
        // Only whole lines are comments: a '#' inside a value belongs to it (a link's fragment).
        if (line.empty() || line.front() == '#' || line.front() == ';' ||
            (line.front() == '[' && line.back() == ']'))
            continue;
        // The first '=' splits the line and later ones stay in the value: "store_link = a?b=c"
        // gives "a?b=c".
        const size_t eq = line.find('=');
        std::string problem;
        if (eq == std::string::npos) {
            problem = "expected key = value";
        } else {
            const std::string key = Trim(line.substr(0, eq));
            const std::string value = Trim(line.substr(eq + 1));
            if (key == "server_url")
                settings.serverUrl = value;
            else if (key == "store_link")
                settings.storeLink = value;
            else if (key == "other_games")
                settings.otherGamesLinks = Words(value);
            else if (key == "support_address")
                settings.supportAddress = value;
            else if (key == "ad_unit_id")
                settings.adUnitId = value;
            else
                problem = "unknown setting \"" + key + "\"";
        }
        // Only the first problem is kept. The number counts from 1 and includes blank and comment
        // lines, so it matches an editor's.
        if (!problem.empty() && firstError.empty())
            firstError = path + ":" + std::to_string(number) + ": " + problem;
    }
    return firstError;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/XdgFolders.h"

namespace engine {

// The settings that are not player preferences: which server the game talks to and the links
// and addresses it shows. Read once at start-up from the settings file and the command line.
struct AppSettings {
    // Base URL of the server, ending in "/"; empty runs the embedded server on loopback.
    std::string serverUrl;
    // The game's store page, opened by the rate actions and put into the share text.
    std::string storeLink = "https://krumbel.example.org/";
    // Store pages of other games, one button each.
    std::vector<std::string> otherGamesLinks;
    // Where players write about translations and problems.
    std::string supportAddress = "support@krumbel.example.org";
    // Interstitial advert unit of the advertising account; the desktop build shows none.
    std::string adUnitId;

    static AppSettings& Current();
};

// A settings file holds a handful of lines; anything larger is not one.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// Reads "key = value" lines into settings. A line whose first character other than a blank is
// '#' or ';' is a comment (a '#' later in a line is part of its value), and a "[section]" line
// is ignored. Keys: server_url, store_link, other_games (links separated by spaces),
// support_address, ad_unit_id. A missing file is no error and changes nothing. Returns an empty
// text, or one line for a file that is not a regular file of at most kMaxSettingsFileBytes, or
// "PATH:LINE: message" for a line without '=' or an unknown key; the good lines before and after
// a bad one still apply.
std::string LoadAppSettings(const std::string& path, AppSettings& settings);

}  // namespace engine

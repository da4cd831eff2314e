/*
 * Builds an ordered list of font folders and looks in them for the regular and the bold face,
 * leaving a path empty when no folder has the file.
 */
#include "platform/sdl/FontFiles.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kSystemDirs[] = {
    "/usr/share/fonts/truetype/dejavu",    // Debian, Ubuntu
    "/usr/share/fonts/dejavu-sans-fonts",  // Fedora
    "/usr/share/fonts/TTF",                // Arch
    "/usr/share/fonts/dejavu",
    "/usr/local/share/fonts",
    "/Library/Fonts",
};

std::string FindIn(const std::vector<std::string>& dirs, const char* fileName) {
    for (const auto& dir : dirs) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(dir) / fileName;
        // With the error code overload, a missing or unreadable folder counts as no match instead
        // of throwing.
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return {};
}

}  // namespace

std::vector<std::string> FontFiles::DefaultSearchDirs() {
    std::vector<std::string> dirs;
    // A variable that is set but empty is skipped like an unset one.
    if (const char* custom = std::getenv("KRUMBEL_FONT_DIR"); custom && *custom)
        dirs.emplace_back(custom);
    if (char* base = SDL_GetBasePath()) {
        // SDL hands over ownership of this string, so it is copied into the list before being
        // freed.
        dirs.push_back((std::filesystem::path(base) / "fonts").string());
        SDL_free(base);
    }
    dirs.insert(dirs.end(), std::begin(kSystemDirs), std::end(kSystemDirs));
    return dirs;
}

FontFiles FontFiles::Find(const std::vector<std::string>& dirs) {
    // Each face is searched for on its own, so the two can come from different folders.
    return {FindIn(dirs, kRegularName), FindIn(dirs, kBoldName)};
}

}  // namespace engine

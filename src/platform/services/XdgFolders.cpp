#include "platform/services/XdgFolders.h"

#include <cstdlib>

namespace engine {
namespace {

std::string GameFolder(const char* variable, const char* underHome) {
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/krumbel";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + underHome + "/krumbel";
    // Without a home folder the files live beside the working folder rather than nowhere.
    return "krumbel";
}

}  // namespace

std::string DefaultDataDir() {
    return GameFolder("XDG_DATA_HOME", "/.local/share");
}

std::string DefaultConfigDir() {
    return GameFolder("XDG_CONFIG_HOME", "/.config");
}

}  // namespace engine

#pragma once
#include <string>
#include <vector>

namespace engine {

// Where the UI font's regular and bold faces are on this machine.
struct FontFiles {
    static constexpr const char* kRegularName = "DejaVuSans.ttf";
    static constexpr const char* kBoldName = "DejaVuSans-Bold.ttf";

    std::string regular;  // empty when not found
    std::string bold;

    // $KRUMBEL_FONT_DIR first, then a folder next to the program, then the usual system places.
    static std::vector<std::string> DefaultSearchDirs();
    // The first folder holding each face wins.
    static FontFiles Find(const std::vector<std::string>& dirs);
};

}  // namespace engine

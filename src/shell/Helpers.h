#pragma once
#include <string>

// Process-wide: the scene the loading screen loads next. Set by the classic level buttons.
struct Helpers {
    static std::string LevelToLoadName;
};

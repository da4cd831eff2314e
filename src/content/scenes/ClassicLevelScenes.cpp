#include "content/scenes/ClassicLevelScenes.h"

#include <cstdlib>

#include "content/board/BoardScene.h"
#include "content/board/ClassicLevels.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace content {

int ClassicLevelCount() {
    const auto& levels = ClassicLevelTexts();
    return levels.empty() ? 0 : levels.rbegin()->first;
}

void RegisterClassicLevelScenes() {
    engine::World::RegisterScenePrefix("01_level_", [](const std::string& name) {
        const char* digits = name.c_str() + std::string("01_level_").size();
        char* end = nullptr;
        const long n = std::strtol(digits, &end, 10);
        const auto& levels = ClassicLevelTexts();
        auto it = levels.find(int(n));
        if (end == digits || *end != '\0' || it == levels.end()) return false;
        std::string error;
        auto board =
            ParseBoard(it->second, "levels/classic/" + std::to_string(n) + ".board", error);
        if (!board) {
            engine::Log::Error(error);
            return false;
        }
        BuildBoardScene(*board);
        return true;
    });
}

}  // namespace content

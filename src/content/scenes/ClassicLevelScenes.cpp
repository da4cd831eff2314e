/*
 * Turns scene names with the classic prefix into boards. The existence test and the builder both
 * take the number from the name and look it up in ClassicLevelTexts, so they agree on which levels
 * there are, but only the builder parses the board text.
 */
#include "content/scenes/ClassicLevelScenes.h"

#include "content/board/BoardScene.h"
#include "content/board/ClassicLevels.h"
#include "gameplay/SceneNames.h"
#include "level/BoardText.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace content {

int ClassicLevelCount() {
    // The keys are ordered, so the last is the highest: keys 1, 2 and 5 give 5, not a count of 3.
    const auto& levels = ClassicLevelTexts();
    return levels.empty() ? 0 : levels.rbegin()->first;
}

bool ClassicLevelSceneExists(const std::string& sceneName) {
    const std::optional<int> levelNo = scenes::ClassicLevelNumber(sceneName);
    return levelNo && ClassicLevelTexts().count(*levelNo) != 0;
}

std::string UnknownClassicLevelProblem(const std::string& sceneName) {
    if (!scenes::HasClassicLevelPrefix(sceneName) || ClassicLevelSceneExists(sceneName)) return "";
    return "unknown classic level " + sceneName + " (the classic levels are " +
           scenes::ClassicLevel(scenes::kFirstClassicLevel) + " to " +
           scenes::ClassicLevel(ClassicLevelCount()) + ")";
}

void RegisterClassicLevelScenes() {
    engine::World::RegisterScenePrefix(
        scenes::kClassicLevelPrefix,
        [](const std::string& name) {
            const std::optional<int> levelNo = scenes::ClassicLevelNumber(name);
            if (!levelNo) return false;
            const auto& levels = ClassicLevelTexts();
            auto it = levels.find(*levelNo);
            if (it == levels.end()) return false;
            std::string error;
            auto board = level::ReadBoardText(
                it->second, "levels/classic/" + std::to_string(*levelNo) + ".board", error);
            // A level can pass the existence test and still fail here; the error is logged and
            // false returned before the board is built.
            if (!board) {
                engine::Log::Error(error);
                return false;
            }
            BuildBoardScene(*board);
            return true;
        },
        ClassicLevelSceneExists);
}

}  // namespace content

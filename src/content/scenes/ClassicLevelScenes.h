#pragma once
#include <string>

namespace content {
// Registers the classic level scenes "01_level_N", each built from its board.
void RegisterClassicLevelScenes();
// The number of the highest classic level that exists.
int ClassicLevelCount();
// Whether the name is that of a classic level that exists ("01_level_" + its number).
bool ClassicLevelSceneExists(const std::string& sceneName);
// For a name that asks for a classic level that does not exist, the one-line reason naming the
// levels there are; "" for every other name.
std::string UnknownClassicLevelProblem(const std::string& sceneName);
}  // namespace content

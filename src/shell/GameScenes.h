#pragma once

namespace shell {

// Registers every scene and template of the game, the main menu first so that it is the first
// scene of the build (build index 0). Safe to call more than once.
void RegisterGameScenes();

}  // namespace shell

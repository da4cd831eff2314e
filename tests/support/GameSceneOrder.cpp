// The game registers its scenes before anything else runs, so the main menu is scene 0 (the
// music manager and the menu tests rely on it). Tests that register scenes of their own would
// otherwise come first when the whole test program runs in one process.
#include <gtest/gtest.h>

#include "shell/GameScenes.h"

namespace {

class GameSceneOrder : public ::testing::Environment {
public:
    void SetUp() override { shell::RegisterGameScenes(); }
};

[[maybe_unused]] const auto* const kGameSceneOrder =
    ::testing::AddGlobalTestEnvironment(new GameSceneOrder);

}  // namespace

/*
 * Builds a players' level from the shared scene frame and a gameplay manager, adding no board
 * itself.
 */
#include "content/scenes/PlayerLevelScene.h"

#include "content/scenes/SceneFrame.h"
#include "gameplay/SceneNames.h"
#include "platform/core/World.h"

namespace content {

void RegisterPlayerLevelScene() {
    engine::World::RegisterScene(scenes::kPlayerLevel, [](const std::string&) {
        CreateSceneFrame();
        CreateGameplayManager();
    });
}

}  // namespace content

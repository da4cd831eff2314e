#include "content/scenes/TimeChallengeScene.h"

#include "content/scenes/SceneFrame.h"
#include "gameplay/SceneNames.h"
#include "platform/core/World.h"

namespace content {
namespace {
// The player's starting cell on every generated board; the gate is moved to its corner.
constexpr engine::Vec3 kStart{1, 1, 0};

void BuildTimeChallenge() {
    CreateSceneFrame();
    // Made before the player and the gate, so it places them before they first move.
    CreateGameplayManager();
    engine::Instantiate(engine::Resources::Load("Prefabs/Player"), kStart);
    engine::Instantiate(engine::Resources::Load("Prefabs/Gate"), kStart);
    if (engine::Object* camera = engine::World::Current().FindWithTag("MainCamera"))
        camera->SetPosition({kStart.x, kStart.y, camera->position().z});
}
}  // namespace

void RegisterTimeChallengeScene() {
    engine::World::RegisterScene(scenes::kTimeChallenge,
                                 [](const std::string&) { BuildTimeChallenge(); });
}

}  // namespace content

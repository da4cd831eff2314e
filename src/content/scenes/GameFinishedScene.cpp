/*
 * Gives the number just past the highest classic level a scene of its own, holding only a camera,
 * a canvas and the game-finished panel.
 */
#include "content/scenes/GameFinishedScene.h"

#include "content/scenes/ClassicLevelScenes.h"
#include "gameplay/SceneNames.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/ui/UiBuilders.h"

namespace content {

void RegisterGameFinishedScene() {
    // Computed once, at registration: if the highest level is 30, the scene is registered as level
    // 31 from then on.
    const std::string name = scenes::ClassicLevel(ClassicLevelCount() + 1);
    engine::World::RegisterScene(name, [](const std::string&) {
        engine::World& world = engine::World::Current();
        engine::Object* camera = world.CreateObject("Main Camera", {0, 0, -10});
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::Object* canvas = engine::ui::CreateCanvas(world);
        engine::Instantiate(engine::Resources::Load("Prefabs/GameFinishedPanel"), {}, canvas);
    });
}

}  // namespace content

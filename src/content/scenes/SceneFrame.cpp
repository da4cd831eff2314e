/*
 * Creates the objects that play scenes share, in the current world. The frame comes first and the
 * gameplay manager second, as separate calls, so a scene can add its own objects after both.
 */
#include "content/scenes/SceneFrame.h"

#include "board/CameraController.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/KeyboardSteering.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/ui/UiBuilders.h"

namespace content {

// Half the visible height in cells: about 13 rows of the board on screen.
constexpr float kBoardViewHalfHeight = 6.5f;

void CreateSceneFrame() {
    auto& world = engine::World::Current();
    engine::Object* camera = world.CreateObject("Main Camera", {0, 0, -10});
    // Scenes find the camera by this tag; the time challenge uses it to move the view to the
    // starting cell.
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->orthographicSize = kBoardViewHalfHeight;
    camera->AddComponent<CameraController>();
    engine::ui::CreateCanvas(world);
    world.CreateObject("KeyboardSteering")->AddComponent<KeyboardSteering>();
}

GameplayManager* CreateGameplayManager() {
    engine::Object* o = engine::World::Current().CreateObject("GameplayManager");
    return o->AddComponent<GameplayManager>();
}

}  // namespace content

#include "content/scenes/SceneFrame.h"

#include <string>

#include "board/BoardBackdrop.h"
#include "board/CameraController.h"
#include "content/art/BackdropArt.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/KeyboardSteering.h"
#include "platform/core/Backdrop.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/ui/UiBuilders.h"

namespace content {

// Half the visible height in cells: about 13 rows of the board on screen.
constexpr float kBoardViewHalfHeight = 6.5f;
// The rock dims to this share of its brightness over this many cells out from the board, so
// the board stands out and the far rock recedes.
constexpr float kRockFarShade = 0.55f;
constexpr int kRockShadeReach = 6;

namespace {
// The rock the camera shows wherever it looks beyond the board's edges.
void AddRockBackdrop(engine::Object& camera) {
    auto* backdrop = camera.AddComponent<engine::Backdrop>();
    for (int i = 0; i < art::kRockSide * art::kRockSide; ++i)
        backdrop->tiles.emplace_back("Rock/" + std::to_string(i));
    backdrop->columns = art::kRockSide;
    backdrop->farShade = kRockFarShade;
    backdrop->shadeReach = kRockShadeReach;
    backdrop->farColor = engine::Color::FromBytes(30, 26, 25);
    camera.AddComponent<BoardBackdrop>();
}
}  // namespace

void CreateSceneFrame() {
    auto& world = engine::World::Current();
    engine::Object* camera = world.CreateObject("Main Camera", {0, 0, -10});
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->orthographicSize = kBoardViewHalfHeight;
    camera->AddComponent<CameraController>();
    AddRockBackdrop(*camera);
    engine::ui::CreateCanvas(world);
    world.CreateObject("KeyboardSteering")->AddComponent<KeyboardSteering>();
}

GameplayManager* CreateGameplayManager() {
    engine::Object* o = engine::World::Current().CreateObject("GameplayManager");
    return o->AddComponent<GameplayManager>();
}

}  // namespace content

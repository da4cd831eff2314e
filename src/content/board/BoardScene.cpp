#include "content/board/BoardScene.h"

#include "board/LevelObjects.h"
#include "content/scenes/SceneFrame.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"
#include "platform/core/World.h"

namespace content {

std::string SceneNameForBoard(const level::Level& level, int classicLevelNo) {
    return scenes::SceneOfPlayMode(level.mode, classicLevelNo);
}

void BuildBoardScene(const level::Level& level) {
    CreateSceneFrame();
    auto* manager = CreateGameplayManager();
    manager->gemsToFinishClassicAndPlayerChallenge = level.goal;
    // A board file sets the lives of its own run; the player's stored count stays as it is.
    manager->extraLivesForThisRun = level.lives;
    const level::Extent& area = level.Bounds();
    manager->boardExtent = {area.minX, area.minY, area.maxX, area.maxY};
    manager->isBoardFromFile = true;
    const std::vector<engine::Object*> objects = CreateLevelObjects(level);
    // The camera starts on the player; from then on it eases after them.
    for (size_t i = 0; i < objects.size(); ++i) {
        const level::Element& e = level.Elements()[i];
        if (!objects[i] || e.kind != level::Kind::Player) continue;
        if (engine::Object* camera = engine::World::Current().FindWithTag("MainCamera"))
            camera->SetPosition({float(e.cell.x), float(e.cell.y), camera->position().z});
    }
    // A board given whole is complete at once; nothing is downloaded.
    manager->isPlayerLevelReadyToPlay = true;
}

bool LoadBoardNow(const level::Level& level, int classicLevelNo) {
    return engine::World::Current().LoadSceneNow(
        SceneNameForBoard(level, classicLevelNo),
        [&level](const std::string&) { BuildBoardScene(level); });
}

}  // namespace content

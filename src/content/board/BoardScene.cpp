#include "content/board/BoardScene.h"

#include "board/Fence.h"
#include "content/scenes/SceneFrame.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"
#include "platform/core/World.h"

namespace content {

std::string SceneNameForBoard(const BoardFile& board, int classicLevelNo) {
    if (board.mode == "player") return scenes::kPlayerLevel;
    if (board.mode == "time") return scenes::kTimeChallenge;
    if (board.mode == "editor") return scenes::kGenerator;
    return scenes::ClassicLevel(classicLevelNo);
}

void BuildBoardScene(const BoardFile& board) {
    CreateSceneFrame();
    auto* manager = CreateGameplayManager();
    manager->gemsToFinishClassicAndPlayerChallenge = board.goal;
    // A board file sets the lives of its own run; the player's stored count stays as it is.
    manager->extraLivesForThisRun = board.lives;
    manager->boardExtent = {0, 0, board.Width() - 1, board.Height() - 1};
    manager->isBoardFromFile = true;
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            const char* path = TemplateForCell(board.At(x, y));
            if (!path) continue;
            engine::Object* o =
                engine::Instantiate(engine::Resources::Load(path), {float(x), float(y), 0});
            // The camera starts on the player; from then on it eases after them.
            if (o && board.At(x, y) == 'P')
                if (engine::Object* camera = engine::World::Current().FindWithTag("MainCamera"))
                    camera->SetPosition({float(x), float(y), camera->position().z});
            if (!o || board.At(x, y) != 'F') continue;
            for (auto& f : board.fences)
                if (f.x == x && f.y == y)
                    o->GetComponent<Fence>()->diamondsToOpen = f.diamondsToOpen;
        }
    // A board given in a file is complete at once; nothing is downloaded.
    manager->isPlayerLevelReadyToPlay = true;
}

bool LoadBoardNow(const BoardFile& board, int classicLevelNo) {
    return engine::World::Current().LoadSceneNow(
        SceneNameForBoard(board, classicLevelNo),
        [&board](const std::string&) { BuildBoardScene(board); });
}

}  // namespace content

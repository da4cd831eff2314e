#include "content/GameContent.h"

#include "content/prefabs/BoardPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PanelPrefabs.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "content/scenes/GameFinishedScene.h"

namespace content {

void RegisterGameContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBoardPrefabs();
    RegisterHudPrefabs();
    RegisterPanelPrefabs();
    RegisterClassicLevelScenes();
    RegisterGameFinishedScene();
}

}  // namespace content

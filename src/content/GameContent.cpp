#include "content/GameContent.h"

#include "content/prefabs/BoardPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/MenuPrefabs.h"
#include "content/prefabs/PanelPrefabs.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "content/scenes/GameFinishedScene.h"
#include "content/scenes/MainMenuScene.h"

namespace content {

void RegisterGameContent() {
    static bool done = false;
    if (done) return;
    done = true;
    // The main menu is registered first: it is the first scene of the build.
    RegisterMainMenuScene();
    RegisterLoadingScene();
    RegisterBoardPrefabs();
    RegisterHudPrefabs();
    RegisterPanelPrefabs();
    RegisterMenuPrefabs();
    RegisterClassicLevelScenes();
    RegisterGameFinishedScene();
}

}  // namespace content

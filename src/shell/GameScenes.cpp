/*
 * Runs the game's registration steps in a fixed order, once per process, behind a static flag.
 */
#include "shell/GameScenes.h"

#include "content/GameContent.h"
#include "shell/menu/MainMenuScene.h"
#include "shell/menu/MenuPrefabs.h"

namespace shell {

void RegisterGameScenes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within a registration returns at once.
    done = true;
    RegisterMainMenuScene();
    RegisterLoadingScene();
    content::RegisterGameContent();
    RegisterMenuPrefabs();
}

}  // namespace shell

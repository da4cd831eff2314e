/*
 * Fills the game's scene and template registries by calling each part's own registration function
 * in a fixed order, at most once per process.
 */
#include "shell/GameScenes.h"

#include "content/GameContent.h"
#include "shell/challenge/PlayersChallengeScene.h"
#include "shell/menu/MainMenuScene.h"
#include "shell/menu/MenuPrefabs.h"
#include "shell/menu/RankingPanels.h"

namespace shell {

void RegisterGameScenes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations run, so a call made from inside one of them returns at once
    // instead of starting over.
    done = true;
    RegisterMainMenuScene();
    RegisterLoadingScene();
    content::RegisterGameContent();
    RegisterMenuPrefabs();
    menu::RegisterRankingPrefabs();
    RegisterPlayersChallengeScene();
}

}  // namespace shell

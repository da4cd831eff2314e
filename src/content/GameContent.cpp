/*
 * Runs the registration functions of the prefab headers first and those of the scene headers after
 * them, in one pass per process that a function-local flag guards.
 */
#include "content/GameContent.h"

#include "content/prefabs/BoardPrefabs.h"
#include "content/prefabs/EditorPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/LoadingPanelPrefab.h"
#include "content/prefabs/PanelPrefabs.h"
#include "content/prefabs/TimeChallengePrefabs.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "content/scenes/EditorScene.h"
#include "content/scenes/GameFinishedScene.h"
#include "content/scenes/PlayerLevelScene.h"
#include "content/scenes/TimeChallengeScene.h"

namespace content {

void RegisterGameContent() {
    static bool done = false;
    if (done) return;
    // Set before the work, not after it: a call made from inside one of the registrations below
    // returns at once instead of starting a second pass.
    done = true;
    RegisterBoardPrefabs();
    RegisterHudPrefabs();
    RegisterPanelPrefabs();
    RegisterLoadingPanelPrefab();
    RegisterTimeChallengePrefabs();
    RegisterEditorPrefabs();
    RegisterEditorTutorialPrefab();
    RegisterClassicLevelScenes();
    RegisterGameFinishedScene();
    RegisterTimeChallengeScene();
    RegisterPlayerLevelScene();
    RegisterEditorScene();
}

}  // namespace content

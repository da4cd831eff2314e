#include "content/GameContent.h"

#include "content/prefabs/BoardPrefabs.h"
#include "content/scenes/ClassicLevelScenes.h"

namespace content {

void RegisterGameContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBoardPrefabs();
    RegisterClassicLevelScenes();
}

}  // namespace content

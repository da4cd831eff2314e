/*
 * Start copies the scene name and launches a coroutine that waits, then begins the load. An empty
 * name starts nothing.
 */
#include "shell/LoadSceneAsync.h"

#include "shell/Helpers.h"

void LoadSceneAsync::Start() {
    sceneName = Helpers::LevelToLoadName;
    if (sceneName.empty()) return;
    StartCoroutine(LoadSceneInBg());
}

engine::Routine LoadSceneAsync::LoadSceneInBg() {
    co_await engine::WaitForSeconds(kShowFor);
    operation_ = engine::SceneManager::LoadSceneAsync(sceneName);
    // The member operation_ keeps the operation alive while the lambda polls this raw pointer.
    engine::AsyncOperation* op = operation_.get();
    co_await engine::WaitUntil([op] { return op->isDone; });
}

/*
 * Keeps one page of a list visible, with pageId as the current index that the next and previous
 * steps move by one. Stepping past either end changes nothing.
 */
#include "editor/tutorial/WelcomePanelManager.h"

#include "settings/PlayerPrefsManager.h"

void WelcomePanelManager::Start() {
    for (auto& page : pages)
        if (page) page->SetActive(false);
    ShowPage(0);
}

void WelcomePanelManager::ShowPage(int index) {
    if (pages.empty()) return;
    // The page stays within the list, whatever presses it.
    if (index < 0 || index >= int(pages.size())) return;
    // The old page is hidden before pageId moves, since afterwards its index is lost.
    if (pageId >= 0 && pageId < int(pages.size()) && pages[size_t(pageId)])
        pages[size_t(pageId)]->SetActive(false);
    pageId = index;
    if (pages[size_t(pageId)]) pages[size_t(pageId)]->SetActive(true);
}

void WelcomePanelManager::ShowNextPage() {
    ShowPage(pageId + 1);
}

void WelcomePanelManager::ShowPrevPage() {
    ShowPage(pageId - 1);
}

void WelcomePanelManager::CloseTutorial() {
    PlayerPrefsManager::SetTutorialDone();
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

// The editor's tutorial, shown instead of the editor on the first visit: its pages one at a
// time, and its close, which records that it was read and opens the editor.
class WelcomePanelManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> pages;
    int pageId = 0;

    void Start() override;
    void ShowNextPage();
    void ShowPrevPage();
    void CloseTutorial();

private:
    void ShowPage(int index);
};

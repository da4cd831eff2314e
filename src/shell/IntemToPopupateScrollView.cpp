#include "shell/IntemToPopupateScrollView.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/ClassicLevelButton.h"

float IntemToPopupateScrollView::ContentHeight(int levels) {
    // Rounds up, so a part-filled row counts: 7 levels give (7 + 5) / 6 = 2 rows, 484 units high
    // with the gaps.
    const int rows = (levels + kColumns - 1) / kColumns;
    return rows * (kCell + kGap) + kGap;
}

void IntemToPopupateScrollView::Start() {
    constexpr float kRowWidth = kColumns * kCell + (kColumns - 1) * kGap;
    const int next = std::clamp(PlayerPrefsManager::GetClassicLevelUnlocked(), 1, levelCount);
    for (int i = 1; i <= levelCount; ++i) {
        engine::Object* item = engine::Instantiate(itemToPopulate, {}, object());
        if (!item) return;
        const int col = (i - 1) % kColumns, row = (i - 1) / kColumns;
        if (auto* rect = item->GetComponent<engine::ui::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 0.5f};
            rect->anchoredPosition = {-kRowWidth / 2 + kCell / 2 + col * (kCell + kGap),
                                      -kGap - kCell / 2 - row * (kCell + kGap)};
            rect->sizeDelta = {kCell, kCell};
        }
        newEntry = item->GetComponent<ClassicLevelButton>();
        if (!newEntry) continue;
        newEntry->SetLevel(i);
        newEntry->IsNewTextActive(i >= kNewFromLevel);
        if (i == next) ShowNextLevel(*newEntry, row);
    }
}

void IntemToPopupateScrollView::ShowNextLevel(ClassicLevelButton& tile, int row) {
    // The level the player is on: Enter alone plays it, the first key shows the focus on it, and
    // the grid opens with its row in view.
    auto* scope = gameObject().GetComponentInParent<engine::ui::FocusScope>();
    if (scope && tile.button) scope->defaultButton = tile.button;
    // Scrolled so that the row above it shows too; the list keeps the offset within its range.
    auto* list = gameObject().GetComponentInParent<engine::ui::ScrollList>();
    if (list && row > 1) list->SetScrollOffset((row - 1) * (kCell + kGap));
}

/*
 * Instantiates the item prefab once per level under this object and places each copy by column and
 * row, counted from the top centre of the parent.
 */
#include "shell/IntemToPopupateScrollView.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "shell/ClassicLevelButton.h"

float IntemToPopupateScrollView::ContentHeight(int levels) {
    // Rounds up, so a part-filled row counts: 7 levels give (7 + 5) / 6 = 2 rows, 484 units high
    // with the gaps.
    const int rows = (levels + kColumns - 1) / kColumns;
    return rows * (kCell + kGap) + kGap;
}

void IntemToPopupateScrollView::Start() {
    constexpr float kRowWidth = kColumns * kCell + (kColumns - 1) * kGap;
    for (int i = 1; i <= levelCount; ++i) {
        engine::Object* item = engine::Instantiate(itemToPopulate, {}, object());
        if (!item) return;
        const int col = (i - 1) % kColumns, row = (i - 1) / kColumns;
        if (auto* rect = item->GetComponent<engine::ui::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 0.5f};
            // A row is 1340 wide, so column centres run from -570 to 570, symmetric about the
            // anchor.
            rect->anchoredPosition = {-kRowWidth / 2 + kCell / 2 + col * (kCell + kGap),
                                      -kGap - kCell / 2 - row * (kCell + kGap)};
            rect->sizeDelta = {kCell, kCell};
        }
        newEntry = item->GetComponent<ClassicLevelButton>();
        if (!newEntry) continue;
        newEntry->SetLevel(i);
        newEntry->IsNewTextActive(i >= kNewFromLevel);
    }
}

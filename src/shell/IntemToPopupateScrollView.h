#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

class ClassicLevelButton;

// Fills the classic level panel's grid with one button per level, in level order.
class IntemToPopupateScrollView : public engine::Component {
public:
    // Levels above this carry the new-level mark.
    static constexpr int kNewFromLevel = 21;
    // The grid: buttons per row, and a cell's size and gap in reference units. The panel's view
    // shows three rows and the top of a fourth, so it is plain that more follow.
    static constexpr int kColumns = 6;
    static constexpr float kCell = 180, kGap = 24;

    const engine::Prefab* itemToPopulate = nullptr;
    int levelCount = 0;
    ClassicLevelButton* newEntry = nullptr;

    void Start() override;

    // The content height the grid needs for a number of levels.
    static float ContentHeight(int levels);

private:
    void ShowNextLevel(ClassicLevelButton& tile, int row);
};

#pragma once
#include <string>
#include <vector>

#include "online/BoardsClient.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The list of the my levels panel, on its scrolling content: one row per board of the player,
// in the order the server gives them (newest first).
class GetThisPlayerLevels : public engine::Component {
public:
    using Values = online::Values;
    struct ValuesList {
        std::vector<Values> values;
    };

    // A row's height and the gap below it, in reference units.
    static constexpr float kRowHeight = 150;
    static constexpr float kRowGap = 16;
    // The publish button of a board not yet public.
    static inline const engine::Color kNotPublic = engine::Color::FromBytes(117, 117, 117, 255);

    const engine::Prefab* UserLevelsHolderEditDelete = nullptr;
    ValuesList valueList;
    // Says that the list is on its way, that there are no boards yet, or that it could not be
    // had; hidden while rows show.
    engine::Ref<engine::ui::UiText> note;

    void Start() override;
    void Populate();
    // The row's first text.
    static std::string RowText(const Values& board);

private:
    engine::Routine PopulateIE();
    void AddRow(const Values& board, int index);
};

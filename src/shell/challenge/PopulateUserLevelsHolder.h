#pragma once
#include <string>
#include <vector>

#include "online/BoardsClient.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The players' challenge list, on the container of its rows (a scroll list's content): it asks
// the server for the published levels in an order, or for one level id, and shows one row per
// level, top to bottom in the order of the answer, each with its play button.
class PopulateUserLevelsHolder : public engine::Component {
public:
    // The order key that lists only the levels marked favourite on this device.
    static constexpr const char* kFavourite = "favourite";
    static constexpr const char* kDefaultOrder = "publish_date";
    static constexpr const char* kLoadingText = "LOADING LEVELS...";
    // Height of a row and the gap under it, in reference units.
    static constexpr float kRowHeight = 150, kRowGap = 14;

    const engine::Prefab* userLevelHolder = nullptr;
    const engine::Prefab* loadingPanel = nullptr;
    engine::Ref<engine::Object> canvas;
    std::vector<online::Values> valueList;
    // Says why the list is empty: no level answers the request, or the request failed.
    engine::Ref<engine::ui::UiText> emptyListText;

    void Start() override;
    // Throws the rows away and fills the list anew. bid 0 lists every level, another asks for
    // that level only; orderBy is an order key, "favourite" or empty (the newest first).
    void Populate(int bid, const std::string& orderBy);
    void PlayThisLevel(int levelId);
    int RowCount() const { return rows_; }
    // The order key of the list shown ("favourite" for the favourites); empty while it shows
    // a search for one level.
    const std::string& ShownOrder() const { return shownOrder_; }

private:
    engine::Routine PopulateIE(int bid, std::string orderBy);
    void AddRow(const online::Values& board);
    void ShowEmptyListText(const std::string& key);

    // The loading panel of the Populate in progress.
    engine::Ref<engine::Object> shownLoadingPanel_;
    int rows_ = 0;
    std::string shownOrder_;
};

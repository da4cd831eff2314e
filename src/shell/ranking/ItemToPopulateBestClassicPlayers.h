#pragma once
#include <vector>

#include "online/BestPlayersClient.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// The best-players list of the main menu's ranking panel, on the container of its rows: every
// time the panel opens it reports the player's star total (or best time-challenge score) and
// lists the best players by stars (or by score), the player's own row in yellow.
class ItemToPopulateBestClassicPlayers : public engine::Component {
public:
    // The star total reported covers the classic levels 1 to this one.
    static constexpr int kStarsLevels = 99;
    static constexpr float kRowHeight = 64;

    engine::Ref<engine::Object> loadingAnimation;
    engine::Ref<engine::Object> errorConnectingText;
    // Row templates of the stars list and of the score list.
    const engine::Prefab* itemToPopulate = nullptr;
    const engine::Prefab* itemToPopulateTime = nullptr;
    engine::Ref<engine::Object> classicButton;
    engine::Ref<engine::Object> timeButton;
    bool isClassic = true;
    // The last list received.
    std::vector<online::BestPlayerValues> valueList;
    // "no entries yet", shown instead of an empty box while the list is empty.
    engine::Ref<engine::Object> emptyListHint;
    // Names the list shown ("best_by_stars" or "best_by_score").
    engine::Ref<engine::ui::UiText> listTitle;

    void Start() override;
    void Update() override;

    void SwitchToTime();
    void SwitchToClassic();
    engine::Routine GetBestPlayersIE(bool classic);

private:
    // Every opening of the panel asks the server again.
    void BecameActive();
    void Switch(bool classic);
    void ClearRows();
    void AddRows();

    long long lastUpdateFrame_ = -2;
};

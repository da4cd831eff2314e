#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"
#include "settings/PlayerPrefsManager.h"

class Admob;
class GameplayManager;

// The completion panel of a classic level: asks the server how many players have a better time
// on the level, lights and records the stars that earns, and offers play again and next level.
class ClassicLevelCompletedPanelManager : public engine::Component {
public:
    static constexpr int kMostStars = PlayerPrefsManager::kMostStars;

    engine::Ref<engine::Object> getingDataAnimation;
    engine::Ref<engine::Object> connectionErrorText;
    engine::Ref<engine::ui::UiText> yourTimeText;
    // The lit star images, in display order.
    std::vector<engine::Ref<engine::Object>> Stars;
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<Admob> admob;

    // 10 stars when nobody is better, one fewer per better time, never below 1.
    static int StarsForBetterTimes(int betterTimes);

    void Awake() override;
    void Start() override;

    void PlayLevelAgain();
    void PlayNextLevel();

private:
    engine::Routine GetPlayerPositionForThisLevelIE();
    engine::Routine LightStarsIE(int count);
    void ShowConnectionError();
    void RecordStars(int stars);
    int LevelNo() const;
};

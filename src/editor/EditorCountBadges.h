#pragma once
#include <vector>

#include "level/Cell.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;
class LevelGeneratorManager;

// While a board is edited, the board's goal is written beside the gate, so nobody has to tap it
// to know. Fences need no badge: they show their own count on their bars.
class EditorCountBadges : public engine::Component {
public:
    // Badges drawn at most.
    static constexpr size_t kMostBadges = 200;
    static constexpr float kFontSize = 34;

    engine::Ref<LevelGeneratorManager> levelGeneratorManager;
    engine::Ref<GameplayManager> gameplayManager;

    void Start() override;
    void LateUpdate() override;

private:
    struct Badge {
        level::Cell cell;
        int count = 0;
    };
    void Collect();
    engine::ui::UiText* Label(size_t i);

    std::vector<Badge> badges_;
    std::vector<engine::Ref<engine::ui::UiText>> labels_;
    unsigned long long version_ = ~0ull;
    int goal_ = -1;
};

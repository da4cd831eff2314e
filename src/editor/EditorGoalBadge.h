#pragma once
#include <optional>

#include "level/Cell.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;
class LevelGeneratorManager;

// While a board is edited, the board's goal is written beside the gate, so nobody has to tap it
// to know. Fences need no badge: they show their own count on their bars.
class EditorGoalBadge : public engine::Component {
public:
    static constexpr float kFontSize = 34;

    engine::Ref<LevelGeneratorManager> levelGeneratorManager;
    engine::Ref<GameplayManager> gameplayManager;

    void Start() override;
    void LateUpdate() override;

private:
    engine::ui::UiText* Label();

    engine::Ref<engine::ui::UiText> label_;
    // The gate's cell as of the board's last seen version; none on a board without a gate.
    std::optional<level::Cell> gate_;
    unsigned long long version_ = ~0ull;
};

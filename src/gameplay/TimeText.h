#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;

// The running play time of a classic level, as minutes, seconds and tenths.
class TimeText : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Update() override;
};

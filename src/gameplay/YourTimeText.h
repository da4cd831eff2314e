#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;

// The time of the finished play; it plays the record animation when the time beats the
// level's world record, or when there is none yet.
class YourTimeText : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Start() override;
};

#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

class GameplayManager;

// The level's world record time, or a note that it could not be fetched.
class ClassicWorldBestText : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Start() override;
};

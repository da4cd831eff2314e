#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;

// The hearts of a classic level: one heart per extra life left, up to three.
class ExtraLivesHolderManager : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::Object> oneLive, twoLives, threeLives;

    void Awake() override;
    void Start() override;

private:
    engine::Routine CheckLivesIE();
    void ShowLives();
};

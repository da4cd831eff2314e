#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class LevelGeneratorManager;

// The editor's test button: starts a play-test of the board in place.
class TestButton : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;

    void Start() override;
    void Switch();
};

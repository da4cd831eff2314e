#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class GameplayManager;
class LevelGeneratorManager;

// The editor's stop-test button: ends a play-test and puts the board back as it was drawn.
class StopTestButton : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<LevelGeneratorManager> levelGeneratorManager;

    void Start() override;
    void Switch();
};

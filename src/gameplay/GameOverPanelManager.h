#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Admob;
class GameplayManager;

// The game-over panel of classic levels and the time challenge.
class GameOverPanelManager : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<Admob> admob;
    // The score lines, shown in the time challenge only.
    engine::Ref<engine::Object> scoreTexts;
    // The level's name, shown outside the time challenge.
    engine::Ref<engine::Object> levelText;

    void Awake() override;
    void Start() override;

    // A new game: the time challenge starts again at level 1 with no score.
    void RestartGame();
    void Home();
};

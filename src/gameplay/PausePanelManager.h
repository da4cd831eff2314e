#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Admob;
class GameplayManager;

// The pause panel's actions. Every one of them lets time run again first.
class PausePanelManager : public engine::Component {
public:
    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<Admob> admob;

    void Awake() override;

    void ResumeGame();
    void RestartGame();
    void BackToMenu();
};

#pragma once
#include "platform/core/Component.h"

class MainMenuManager;

// Counts the app's starts for the rate-the-game prompt: once per run, until the player has
// answered it for good, the stored count goes 1, 2, 3, 4, 1, ...
class RateGameManager : public engine::Component {
public:
    // Past this the count starts again at 1.
    static constexpr int kCountCycle = 4;
    static RateGameManager* instance;
    MainMenuManager* menuManager = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

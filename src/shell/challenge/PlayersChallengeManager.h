#pragma once
#include "platform/core/World.h"

// The players' challenge scene's ways out: to the level editor and back to the main menu.
class PlayersChallengeManager : public engine::Component {
public:
    void LoadLevelGenerator();
    void BackToMainPage();
};

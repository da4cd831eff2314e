#pragma once
#include "platform/core/World.h"

// The game-over panel of a players' level: both actions leave at once, without an advert.
class PlayerGameOverPanel : public engine::Component {
public:
    void PlayLevelAgain();
    void BackToMenu();
};

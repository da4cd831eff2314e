#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Admob;

// Shown after the last classic level: back to the menu, or rate the game in its store.
class GameFinishedPanel : public engine::Component {
public:
    engine::Ref<Admob> admob;

    void Awake() override;
    void BackToMenu();
    void RateGame();
};

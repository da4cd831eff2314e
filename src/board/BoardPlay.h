#pragma once
#include <string>

#include "board/BoardExtent.h"
#include "board/DeathCause.h"
#include "platform/core/Image.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

// What the board's elements see of the play they are part of: the mode flags and counters they
// read and write, the templates and sound they spawn and play, and the reports they make. The
// gameplay manager implements it (the names are its own); elements find it by type at their
// creation, so board code never depends on the gameplay layer.
class BoardPlay : public engine::Component {
public:
    bool isTimeChallange = false;
    bool isEditorMode = false;
    bool isPlayerChallenge = false;
    bool isGameOver = false;
    bool playerCanControl = false;
    bool isPlayerSteering = false;
    bool isBombReady = false;
    int diamondsCollected = 0;
    const engine::Prefab* diamond = nullptr;
    const engine::Prefab* explosionAnimation = nullptr;
    const engine::Prefab* spawnedStone = nullptr;
    const engine::Prefab* sparkleAnimation = nullptr;
    const engine::AudioClip* collectDiamondSound = nullptr;
    engine::Ref<engine::Object> bombButtonInst;
    // The cells the board was laid out on, given by whoever builds it; elements that leave it far
    // behind are removed and lava never spreads past it.
    BoardExtent boardExtent;
    // What ended the play, for the game-over panel: the first cause reported before it ended.
    DeathCause deathCause = DeathCause::None;

    virtual int ExtraLives() const = 0;
    virtual void GameOver() = 0;
    // Ends the play in game over by a named cause (a lethal hit, the clock).
    void GameOverBy(DeathCause cause) {
        if (!isGameOver && deathCause == DeathCause::None) deathCause = cause;
        GameOver();
    }
    virtual void RemoveExtraLive() = 0;
    // Called by the gate when the player reaches it open.
    virtual void ManageEnteringGate() = 0;
    // A diamond collected in the time challenge: adds its points to the score and returns them.
    virtual int ScoreTimeChallengeDiamond() = 0;
    // Sound effects play only when the player left them on.
    virtual bool IsSoundOn() const = 0;
    // A short text rising from a board position (points won, for example); none by default.
    virtual void ShowFloatingText(const std::string& /*text*/, engine::Vec3 /*at*/,
                                  engine::Color /*colour*/) {}
};

#pragma once
#include "board/BoardRules.h"

// Process-wide state that outlives scenes: the time-challenge score and level, the players'
// level to play and the test-drive flag, and the two motion constants every element speed is
// derived from. Created on first access.
class GameManager {
public:
    static GameManager& Instance();

    // The board's motion constants under the names the rest of the game knows them by.
    static constexpr float playerSpeed = Motion::playerSpeed;
    static constexpr float rayWidth = Motion::rayWidth;

    int Score() const { return score_; }
    int LevelTimeChallenge() const { return levelTimeChallenge_; }

    void NewGame();
    void SetLevelNo(int level) { levelTimeChallenge_ = level; }
    // Adds to the running score and raises the stored high score when it is beaten.
    void AddScore(int score);

    int playerChallengeLevelId = 0;
    bool isTestDrive = false;

private:
    GameManager() = default;
    int score_ = 0;
    int levelTimeChallenge_ = 1;
};

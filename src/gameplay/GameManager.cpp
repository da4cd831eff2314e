/*
 * Keeps the time-challenge score in one shared instance and writes a new high score as soon as it
 * is reached.
 */
#include "gameplay/GameManager.h"

#include "settings/PlayerPrefsManager.h"

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::NewGame() {
    score_ = 0;
    levelTimeChallenge_ = 1;
}

void GameManager::AddScore(int score) {
    score_ += score;
    if (PlayerPrefsManager::GetHighscore() < score_) PlayerPrefsManager::SetHighscore(score_);
}

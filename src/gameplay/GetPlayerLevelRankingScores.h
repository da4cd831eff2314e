#pragma once
#include "gameplay/RankingLabel.h"

// The ranking label of the panels that end a players' level: reports the player's best time on
// the board and its completion, then shows the rows around the player's place. A test drive
// has no ranking.
class GetPlayerLevelRankingScores : public RankingLabel {
public:
    void Start() override;
    void Refresh() override;

    void UpdateScores();

private:
    engine::Routine UpdateScoresIE();
};

#pragma once
#include "gameplay/RankingLabel.h"

// The ranking label of the panels that end a classic level or a time challenge: reports the
// player's best time on the level (or best score) to the server, then shows the rows around
// the player's place.
class GetRankingScores : public RankingLabel {
public:
    void Start() override;
    void Refresh() override;

    void UpdateScoresClassic();
    void UpdateScoresTime();

private:
    engine::Routine UpdateScoresClassicIE();
    engine::Routine UpdateScoresTimeIE();
};

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

namespace online {

// What the value field of a ranking row holds.
enum class RankingValue {
    // Seconds: digits with at most one decimal point and no sign (classic and players' levels).
    Time,
    // A whole time-challenge score: digits only.
    Score,
};

// One row of a ranking text.
struct RankingRow {
    // The server's rank in a player-centred ranking; in a top list the row's number, counted
    // over every "#" item, empty ones included.
    int place = 0;
    // The player as the server shows them (see IsOwnUid).
    std::string uid;
    std::string name;
    // As it arrived; seconds holds its number for a time.
    std::string value;
    double seconds = 0;
};

// A ranking text of "place|uid|name|value" rows (player-centred), or nothing when a row lacks
// a field or has a place or value of the wrong form, which ends the reading routine.
std::optional<std::vector<RankingRow>> ReadPlayerCentredRanking(const std::string& answer,
                                                                RankingValue kind);
// A ranking text of "uid|name|value" rows (top list), numbered as described at RankingRow.
std::optional<std::vector<RankingRow>> ReadTopListRanking(const std::string& answer,
                                                          RankingValue kind);

// Classic levels: the best time (whole seconds) of uid on level, then the ranking around the
// player or the level's top list.
std::shared_ptr<engine::HttpRequest> RequestInsertScore(const std::string& uid,
                                                        const std::string& name, float time,
                                                        int level);
std::shared_ptr<engine::HttpRequest> RequestScoresAroundPlayer(const std::string& uid, int level);
std::shared_ptr<engine::HttpRequest> RequestTopScores(int level);

// The time challenge: the best score, then the ranking around the player or the top list.
std::shared_ptr<engine::HttpRequest> RequestInsertScoreTime(const std::string& uid,
                                                            const std::string& name, int score);
std::shared_ptr<engine::HttpRequest> RequestTimeScoresAroundPlayer(const std::string& uid);
std::shared_ptr<engine::HttpRequest> RequestTopTimeScores();

// Players' levels: the best time on a board, its completion count (one per player, so the
// player's id goes with it), the ranking around the player.
std::shared_ptr<engine::HttpRequest> RequestInsertScorePlayerChallenge(const std::string& uid,
                                                                       const std::string& name,
                                                                       float time, int level);
std::shared_ptr<engine::HttpRequest> RequestIncrementPlayerChallengeCompleted(
    int level, const std::string& uid);
std::shared_ptr<engine::HttpRequest> RequestPlayerChallengeScoresAroundPlayer(
    const std::string& uid, int level);

}  // namespace online

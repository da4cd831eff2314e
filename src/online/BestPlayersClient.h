#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

namespace online {

// One row of a best-players list, with the member names it travels under.
struct BestPlayerValues {
    // The player as the server shows them (see IsOwnUid).
    std::string uid;
    std::string name;
    // A star total or a time-challenge score, shown as it arrives.
    std::string score;
};

// Reports the best time-challenge score to "db_insert_time_highscore.php": uid, name, score.
// (The star total goes to RequestInsertPlayerStars.)
std::shared_ptr<engine::HttpRequest> RequestInsertTimeHighscore(const std::string& uid,
                                                                const std::string& name, int score);

// The best players by star total, and by time-challenge score.
std::shared_ptr<engine::HttpRequest> RequestBestPlayersStars();
std::shared_ptr<engine::HttpRequest> RequestBestPlayersTime();
// Nothing when the answer is not a JSON list.
std::optional<std::vector<BestPlayerValues>> ReadBestPlayers(const std::string& answer);

}  // namespace online

#pragma once
#include <memory>
#include <string>

#include "platform/services/HttpClient.h"

namespace online {

// "db_rate_player_challenge_level.php": the player's rating of 1 to 5 for a players' level
// (level, rating, uid). The answer is not read.
std::shared_ptr<engine::HttpRequest> RequestRatePlayerChallengeLevel(int level, int rating,
                                                                     const std::string& uid);

}  // namespace online

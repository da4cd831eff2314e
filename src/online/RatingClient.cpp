/*
 * Builds the one request that reports a player's rating of a level; keeping rating within its
 * range is up to the caller.
 */
#include "online/RatingClient.h"

#include "online/ServerRequest.h"

namespace online {

std::shared_ptr<engine::HttpRequest> RequestRatePlayerChallengeLevel(int level, int rating,
                                                                     const std::string& uid) {
    return PostToServer(
        "db_rate_player_challenge_level.php",
        {{"level", std::to_string(level)}, {"rating", std::to_string(rating)}, {"uid", uid}});
}

}  // namespace online

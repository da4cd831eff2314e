#pragma once
#include <memory>
#include <optional>
#include <string>

#include "online/WireFormat.h"
#include "platform/services/HttpClient.h"

namespace online {

// Asks "dn_get_starts_for_this_level.php" for the better times of other players on a classic
// level: a form POST of uid, time (the stored best time), level and name, in that order.
std::shared_ptr<engine::HttpRequest> RequestStarsForThisLevel(const std::string& uid,
                                                              float bestTime, int level,
                                                              const std::string& name);

// The number of better-time records in the answer (a JSON array of {"players_times": f}), or
// nothing when the answer is not a JSON list.
std::optional<int> CountBetterTimes(const std::string& answer);

// Reports the player's star total to "db_insert_player_stars.php": uid, name, score.
std::shared_ptr<engine::HttpRequest> RequestInsertPlayerStars(const std::string& uid,
                                                              const std::string& name, int score);

// The stars stored for the classic levels 1 to lastLevel.
int StarsTotal(int lastLevel);

}  // namespace online

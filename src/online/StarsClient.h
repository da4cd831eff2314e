#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/HttpClient.h"

namespace online {

// A time as the server expects it in a form field: at most 7 significant digits, a point as
// the decimal separator and no exponent (83 gives "83", 48.25 gives "48.25").
std::string FloatText(float value);

// Asks "dn_get_starts_for_this_level.php" for the better times of other players on a classic
// level: a form POST of uid, time (the stored best time), level and name, in that order.
std::shared_ptr<engine::HttpRequest> RequestStarsForThisLevel(const std::string& uid,
                                                              float bestTime, int level,
                                                              const std::string& name);

// The number of better-time records in the answer (a JSON array of {"players_times": f}), or
// nothing when the answer is not a JSON list.
std::optional<int> CountBetterTimes(const std::string& answer);

}  // namespace online

/*
 * Builds the requests about stars, reads the answer to one of them and adds up the stored stars.
 * The text answering RequestStarsForThisLevel is meant for CountBetterTimes, which looks only at
 * the length of the list and not at its records.
 */
#include "online/StarsClient.h"

#include "online/ServerRequest.h"
#include "settings/PlayerPrefsManager.h"

namespace online {

std::shared_ptr<engine::HttpRequest> RequestStarsForThisLevel(const std::string& uid,
                                                              float bestTime, int level,
                                                              const std::string& name) {
    return PostToServer("dn_get_starts_for_this_level.php", {{"uid", uid},
                                                             {"time", FloatText(bestTime)},
                                                             {"level", std::to_string(level)},
                                                             {"name", name}});
}

// An empty array gives 0, meaning no better time, which callers must keep apart from nothing,
// meaning an unreadable answer.
std::optional<int> CountBetterTimes(const std::string& answer) {
    const auto list = ReadJsonList(answer, "loadedElements");
    if (!list) return std::nullopt;
    return int(list->Size());
}

std::shared_ptr<engine::HttpRequest> RequestInsertPlayerStars(const std::string& uid,
                                                              const std::string& name, int score) {
    return PostToServer("db_insert_player_stars.php",
                        {{"uid", uid}, {"name", name}, {"score", std::to_string(score)}});
}

// The last level is included: 3 reads the keys "1", "2" and "3", while 0 or less gives 0.
int StarsTotal(int lastLevel) {
    int total = 0;
    for (int level = 1; level <= lastLevel; ++level)
        total += PlayerPrefsManager::GetStarsForLevel(std::to_string(level));
    return total;
}

}  // namespace online

/*
 * Builds the requests for the two best-players lists and for reporting a time-challenge score, and
 * turns a list answer into rows. The lists come from different pages, but one reader serves both.
 */
#include "online/BestPlayersClient.h"

#include "online/ServerRequest.h"
#include "online/WireFormat.h"

namespace online {

std::shared_ptr<engine::HttpRequest> RequestInsertTimeHighscore(const std::string& uid,
                                                                const std::string& name,
                                                                int score) {
    return PostToServer("db_insert_time_highscore.php",
                        {{"uid", uid}, {"name", name}, {"score", std::to_string(score)}});
}

std::shared_ptr<engine::HttpRequest> RequestBestPlayersStars() {
    return GetFromServer("db_get_best_players_stars.php");
}

std::shared_ptr<engine::HttpRequest> RequestBestPlayersTime() {
    return GetFromServer("db_get_best_players_time.php");
}

std::optional<std::vector<BestPlayerValues>> ReadBestPlayers(const std::string& answer) {
    const auto list = ReadJsonList(answer, "values");
    // An empty list is not a failure: it gives an empty vector, while nullopt means that no list
    // could be read.
    if (!list) return std::nullopt;
    std::vector<BestPlayerValues> players;
    for (size_t i = 0; i < list->Size(); ++i) {
        const engine::JsonValue row = list->At(i);
        // The braces fill the struct by position, so the order must stay uid, name, score.
        players.push_back(
            BestPlayerValues{row.GetString("uid"), row.GetString("name"), row.GetString("score")});
    }
    return players;
}

}  // namespace online

/*
 * Turns store rows into the answer bodies the game parses: ranking rows cut by "|" and "#", and
 * JSON arrays. Player ids pass through Pseudonym before they enter a text. The functions keep no
 * state; RankingCache builds its rows with TimeText and ScoreText too, so a changed number format
 * shows in both places.
 */
#include "api/AnswerText.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "api/Pseudonym.h"
#include "level/ElementRecords.h"

namespace server {

// Adding 0.0 turns -0.0 into 0.0, so "-0" is not sent, and the fixed format keeps 10000000 from
// becoming "1e+07".
std::string TimeText(double seconds) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, seconds + 0.0, std::chars_format::fixed);
    return std::string(buffer, end);
}

std::string ScoreText(double score) {
    return std::to_string(std::llround(score));
}

std::string RankingText(const std::vector<RankedRow>& rows, bool withPlaces, bool times) {
    std::string text;
    for (const RankedRow& row : rows) {
        if (withPlaces) text += std::to_string(row.place) + "|";
        text += Pseudonym(row.uid) + "|" + row.name + "|" +
                (times ? TimeText(row.value) : ScoreText(row.value)) + "#";
    }
    return text;
}

std::string ElementsJson(const std::vector<ElementRecord>& elements) {
    // Starting from an array makes empty input give "[]"; a default-made value would dump as
    // "null".
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ElementRecord& e : elements) {
        namespace m = level::members;
        list.push_back({{m::kBlockId, e.blockId},
                        {m::kSpecialValue, e.specialValue},
                        {m::kPosX, e.posX},
                        {m::kPosY, e.posY}});
    }
    return list.dump();
}

std::string BoardsJson(const std::vector<BoardRecord>& boards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BoardRecord& b : boards) {
        // The keys are part of the answer's format, "diamods_to_complete" as spelled, and cannot
        // change on this side alone.
        list.push_back({{"id", b.id},
                        {"uid", Pseudonym(b.uid)},
                        {"rating", b.rating},
                        {"diamods_to_complete", b.diamondsToComplete},
                        {"creation_date", b.creationDate},
                        {"publish_date", b.publishDate},
                        {"is_alive", b.isAlive},
                        {"finished_count", b.finishedCount},
                        {"tested", b.tested}});
    }
    return list.dump();
}

std::string BetterTimesJson(const std::vector<double>& times) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (double t : times) list.push_back({{"players_times", t}});
    return list.dump();
}

}  // namespace server

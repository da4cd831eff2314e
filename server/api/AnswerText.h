#pragma once
#include <string>
#include <vector>

#include "storage/Store.h"

namespace server {

// A time as ranking text carries it: digits with at most one decimal point, as short as
// reads back exactly (83 as "83", 48.25 as "48.25").
std::string TimeText(double seconds);
// A whole score or star total.
std::string ScoreText(double score);

// Ranking text: "place|player|name|value#" rows, or "player|name|value#" for a top list,
// players shown by their pseudonyms.
std::string RankingText(const std::vector<RankedRow>& rows, bool withPlaces, bool times);

// The JSON arrays the game reads by member names.
std::string ElementsJson(const std::vector<ElementRecord>& elements);
std::string BoardsJson(const std::vector<BoardRecord>& boards);
std::string BetterTimesJson(const std::vector<double>& times);

}  // namespace server

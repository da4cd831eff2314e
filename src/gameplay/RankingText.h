#pragma once
#include <string>
#include <vector>

#include "online/ScoresClient.h"

// The texts of the ranking labels, built from the rows the server sends: "place. name: value"
// a line, the player's own rows in bold between stars, times as "0:00.0" and scores as they
// arrive.
namespace ranking {

inline constexpr const char* kDownloading = "Downloading ranking data.....";
inline constexpr const char* kDownloadError = "Download error.... Check your internet connection!";
inline constexpr const char* kNotDuringTesting = "Ranking not available during testing";
// The top-100 panel's title: "Level " and the level, or this for the time challenge.
inline constexpr const char* kLevelTitle = "Level ";
inline constexpr const char* kTimeChallengeTitle = "Time Challege Level";

// "** <b>3. Name: 1:23.0</b> **" for the player's own row of a player-centred ranking.
std::string PlayerCentredText(const std::vector<online::RankingRow>& rows,
                              online::RankingValue kind);
// "<b>** 3. Name: 1:23.0 **</b>" for the player's own row of a top list.
std::string TopListText(const std::vector<online::RankingRow>& rows, online::RankingValue kind);

// A name as a label with bold markup shows it: a "<b>" or "</b>" in it shows as written
// ("‹b>") instead of turning the rows around it bold, so no name can pass for the player's own
// row.
std::string MarkupSafeName(const std::string& name);

}  // namespace ranking

/*
 * Sends times and scores for classic levels, the time challenge and players' levels, and reads the
 * ranking texts that come back. A ranking is split at "#" into rows and at "|" into fields;
 * ReadRows does the splitting and trimming, and the two public readers supply the row layout. One
 * malformed row rejects the whole text, so callers never get a partial ranking. The caller has to
 * pair each request with the reader for its layout.
 */
#include "online/ScoresClient.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "online/ServerRequest.h"
#include "online/WireFormat.h"

namespace online {
namespace {

constexpr const char* kSpace = " \t\r\n\f\v";

// Empty parts are kept, so "a||b" gives "a", "" and "b", and an empty text gives one empty part.
// Field positions and item numbers depend on this.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        // After the last separator at is npos; the length is then larger than what remains, and
        // substr cuts it to the end of the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The unsigned char parameter matters, because isdigit is undefined for negative char values,
// which bytes above 127 can be.
bool AllDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Digits with at most one decimal point and at least one digit.
bool IsTimeText(const std::string& s) {
    const size_t point = s.find('.');
    if (point == std::string::npos) return AllDigits(s);
    // A second point ends up in the fraction, where AllDigits refuses it: "1.2.3" splits into "1"
    // and "2.3". "5." and ".5" pass, and a lone "." fails the last test.
    const std::string whole = s.substr(0, point), fraction = s.substr(point + 1);
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction)) &&
           !(whole.empty() && fraction.empty());
}

// A score is only checked for its form and leaves seconds at 0; a time is also converted.
// from_chars ignores the locale, so the decimal point is "." on every device.
bool ReadValue(RankingRow& row, RankingValue kind) {
    if (kind == RankingValue::Score) return AllDigits(row.value);
    if (!IsTimeText(row.value)) return false;
    const char* end = row.value.data() + row.value.size();
    return std::from_chars(row.value.data(), end, row.seconds).ptr == end;
}

// Splits a ranking text into its "#" items and hands the non-empty ones with their item number
// (from 1, empty items counted) to read; the first row it refuses refuses the whole text.
template <class ReadRow>
std::optional<std::vector<RankingRow>> ReadRows(const std::string& answer, ReadRow read) {
    std::vector<RankingRow> rows;
    int number = 0;
    for (const std::string& item : Split(answer, '#')) {
        // Counting comes before the blank test, so skipped items use up a number. In
        // "u1|Ann|12##u2|Bob|15#\n" the rows get numbers 1 and 3, and the line break is item 4,
        // which is skipped.
        ++number;
        // White space around an item (a line break after the last "#") is not part of it.
        const size_t first = item.find_first_not_of(kSpace);
        if (first == std::string::npos) continue;
        // The last non-space is certain to exist, since a first one was found. Only the ends of
        // the item are trimmed; spaces next to an inner "|" stay in their field.
        const std::string trimmed = item.substr(first, item.find_last_not_of(kSpace) + 1 - first);
        RankingRow row;
        if (!read(Split(trimmed, '|'), number, row)) return std::nullopt;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Int(int value) {
    return std::to_string(value);
}

}  // namespace

// The item number goes unused because the place comes from the server. AllDigits guards it first,
// as ReadPlainNumber alone would accept "-3" or surrounding spaces; ReadPlainNumber then refuses a
// place too large for int. Fields after the fourth are ignored.
std::optional<std::vector<RankingRow>> ReadPlayerCentredRanking(const std::string& answer,
                                                                RankingValue kind) {
    return ReadRows(answer, [kind](const std::vector<std::string>& fields, int, RankingRow& row) {
        if (fields.size() < 4) return false;
        const std::optional<int> place =
            AllDigits(fields[0]) ? ReadPlainNumber(fields[0]) : std::nullopt;
        if (!place) return false;
        row.place = *place;
        row.uid = fields[1];
        row.name = fields[2];
        row.value = fields[3];
        return ReadValue(row, kind);
    });
}

// Expects no place field. A player-centred row such as "3|u1|Ann|12" has enough fields to get in,
// but "Ann" would be taken as the value and the text refused.
std::optional<std::vector<RankingRow>> ReadTopListRanking(const std::string& answer,
                                                          RankingValue kind) {
    return ReadRows(answer,
                    [kind](const std::vector<std::string>& fields, int number, RankingRow& row) {
                        if (fields.size() < 3) return false;
                        row.place = number;
                        row.uid = fields[0];
                        row.name = fields[1];
                        row.value = fields[2];
                        return ReadValue(row, kind);
                    });
}

// FloatText drops the empty fraction, so a time of 83 seconds is sent as "83".
std::shared_ptr<engine::HttpRequest> RequestInsertScore(const std::string& uid,
                                                        const std::string& name, float time,
                                                        int level) {
    return PostToServer(
        "db_insert_score.php",
        {{"uid", uid}, {"name", name}, {"time", FloatText(time)}, {"level", Int(level)}});
}

// Shares its endpoint with RequestTopScores; the uid in the query is the only difference. The
// answer belongs to ReadPlayerCentredRanking, the one without uid to ReadTopListRanking.
std::shared_ptr<engine::HttpRequest> RequestScoresAroundPlayer(const std::string& uid, int level) {
    return GetFromServer("db_get_scores.php", "?uid=" + uid + "&lid=" + Int(level));
}

std::shared_ptr<engine::HttpRequest> RequestTopScores(int level) {
    return GetFromServer("db_get_scores.php", "?lid=" + Int(level));
}

std::shared_ptr<engine::HttpRequest> RequestInsertScoreTime(const std::string& uid,
                                                            const std::string& name, int score) {
    return PostToServer("db_insert_score_time.php",
                        {{"uid", uid}, {"name", name}, {"score", Int(score)}});
}

// The time challenge has no levels, so no lid is sent, and its rankings are read with
// RankingValue::Score.
std::shared_ptr<engine::HttpRequest> RequestTimeScoresAroundPlayer(const std::string& uid) {
    return GetFromServer("db_get_scores_time.php", "?uid=" + uid);
}

std::shared_ptr<engine::HttpRequest> RequestTopTimeScores() {
    return GetFromServer("db_get_scores_time.php");
}

// Carries the same four fields as RequestInsertScore, but level is the id of a player's board;
// only the endpoint tells the two apart.
std::shared_ptr<engine::HttpRequest> RequestInsertScorePlayerChallenge(const std::string& uid,
                                                                       const std::string& name,
                                                                       float time, int level) {
    return PostToServer(
        "db_insert_score_player_challenge.php",
        {{"uid", uid}, {"name", name}, {"time", FloatText(time)}, {"level", Int(level)}});
}

std::shared_ptr<engine::HttpRequest> RequestIncrementPlayerChallengeCompleted(
    int level, const std::string& uid) {
    return PostToServer("db_increment_player_challenge_completed.php",
                        {{"level", Int(level)}, {"uid", uid}});
}

std::shared_ptr<engine::HttpRequest> RequestPlayerChallengeScoresAroundPlayer(
    const std::string& uid, int level) {
    return GetFromServer("db_get_scores_player_challenge.php",
                         "?uid=" + uid + "&lid=" + Int(level));
}

}  // namespace online

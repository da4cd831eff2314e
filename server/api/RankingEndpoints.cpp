#include "api/AnswerText.h"
#include "api/ClassicLevels.h"
#include "api/Endpoint.h"

namespace server {
namespace {

// Ten better times already give the fewest stars, so more would tell the game nothing.
constexpr int kBetterTimesCount = 10;

ApiResponse Submitted(EndpointCall& c, Ranking ranking, int level, double value) {
    const std::string uid = c.fields.Uid("uid");
    const std::string name = c.fields.Name("name");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    if (auto refused = OverLimit(c, WriteKind::Score)) return *refused;
    Outcome outcome = c.store.Submit(ranking, level, uid, name, value, c.nowMicros);
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

// Player-centred rows when the query names a player, the top list otherwise.
ApiResponse Ranked(EndpointCall& c, Ranking ranking, int level) {
    if (!c.fields.Has("uid")) {
        if (!c.fields.Ok()) return Answer(400, c.fields.Error());
        return Answer(200, c.rankings.TopText(ranking, level));
    }
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    return Answer(200, c.rankings.AroundText(ranking, level, uid));
}

ApiResponse InsertScore(EndpointCall& c) {
    const double time = c.fields.Time("time");
    const int level = static_cast<int>(c.fields.Int("level", 1, kClassicLevelCount));
    return Submitted(c, Ranking::ClassicTime, level, time);
}

ApiResponse GetScores(EndpointCall& c) {
    const int level = static_cast<int>(c.fields.Int("lid", 1, kClassicLevelCount));
    return Ranked(c, Ranking::ClassicTime, level);
}

ApiResponse InsertTimeChallengeScore(EndpointCall& c) {
    const double score = static_cast<double>(c.fields.Int("score", 0, kMaxScore));
    // This ranking is not split by level, so 0 stands in for one. The handlers that read it pass
    // the same 0 and would miss the stored rows otherwise.
    return Submitted(c, Ranking::TimeChallengeScore, 0, score);
}

ApiResponse GetTimeChallengeScores(EndpointCall& c) {
    return Ranked(c, Ranking::TimeChallengeScore, 0);
}

ApiResponse InsertPlayerLevelScore(EndpointCall& c) {
    const double time = c.fields.Time("time");
    const int level = static_cast<int>(c.fields.Int("level", 1, kMaxId));
    return Submitted(c, Ranking::PlayerLevelTime, level, time);
}

ApiResponse GetPlayerLevelScores(EndpointCall& c) {
    const int level = static_cast<int>(c.fields.Int("lid", 1, kMaxId));
    return Ranked(c, Ranking::PlayerLevelTime, level);
}

ApiResponse StarsForThisLevel(EndpointCall& c) {
    const std::string uid = c.fields.Uid("uid");
    const double time = c.fields.Time("time");
    const int level = static_cast<int>(c.fields.Int("level", 1, kClassicLevelCount));
    const std::string name = c.fields.Name("name");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    // The time is the player's best on the level, so it is their score there too (a better
    // stored one stays): the stars then count the rows above the player in the level's lists,
    // whether the game reports its score before or after asking for its stars. An address past
    // its score writes still gets its stars, from the rows as they stand.
    if (!OverLimit(c, WriteKind::Score)) {
        const Outcome outcome =
            c.store.Submit(Ranking::ClassicTime, level, uid, name, time, c.nowMicros);
        if (outcome != Outcome::Done) return Refused(outcome);
    }
    return JsonAnswer(BetterTimesJson(c.store.BetterTimes(level, uid, time, kBetterTimesCount)));
}

ApiResponse InsertPlayerStars(EndpointCall& c) {
    // Every classic level gives ten stars at most.
    const double stars =
        static_cast<double>(c.fields.Int("score", 0, kMaxStarsPerLevel * kClassicLevelCount));
    return Submitted(c, Ranking::StarTotal, 0, stars);
}

ApiResponse BestPlayersStars(EndpointCall& c) {
    return JsonAnswer(c.rankings.BestPlayersJson(Ranking::StarTotal));
}

ApiResponse BestPlayersTime(EndpointCall& c) {
    return JsonAnswer(c.rankings.BestPlayersJson(Ranking::TimeChallengeScore));
}

}  // namespace

std::vector<Endpoint> RankingEndpoints() {
    // The time challenge's ranking and its best-players list share one best score per player.
    return {
        {"db_insert_score.php", true, InsertScore},
        {"db_get_scores.php", false, GetScores, Access::ReadsOnly},
        {"db_insert_score_time.php", true, InsertTimeChallengeScore},
        {"db_get_scores_time.php", false, GetTimeChallengeScores, Access::ReadsOnly},
        {"db_insert_score_player_challenge.php", true, InsertPlayerLevelScore},
        {"db_get_scores_player_challenge.php", false, GetPlayerLevelScores, Access::ReadsOnly},
        {"dn_get_starts_for_this_level.php", true, StarsForThisLevel},
        {"db_insert_player_stars.php", true, InsertPlayerStars},
        {"db_insert_time_highscore.php", true, InsertTimeChallengeScore},
        {"db_get_best_players_stars.php", false, BestPlayersStars, Access::ReadsOnly},
        {"db_get_best_players_time.php", false, BestPlayersTime, Access::ReadsOnly},
    };
}

}  // namespace server

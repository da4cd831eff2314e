#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cache/CacheMap.h"
#include "storage/StoreChange.h"

namespace server {

// Rows above and below the player in a player-centred ranking, and the rows of a top list.
inline constexpr int kRowsAround = 5;
inline constexpr int kTopRows = 100;
// How long another process's write may take to show in this process's answers (see
// docs/server.md): every list is read again from the database at least this often.
inline constexpr std::chrono::milliseconds kCacheStaleness{1000};
// A list longer than this keeps only its first rows in memory; a player further down gets
// their place from the database.
inline constexpr std::size_t kMaxListedRows = 50'000;

// Times rank the lowest first and show as seconds; scores and star totals as whole numbers.
bool RanksTimes(Ranking ranking);

// One ranking list (a ranking of one level) as the database held it, best first, each row with
// its answer text made once.
struct RankedList {
    struct Row {
        std::string uid;
        std::string pseudonym;
        std::string name;
        double value = 0;
        // "pseudonym|name|value", the row of a ranking answer after its place.
        std::string text;
    };
    std::vector<Row> rows;
    // Every row of the list is here (it is not longer than the most rows kept).
    bool complete = true;
    std::unordered_map<std::string, std::size_t> byUid;
    // The top list's answer, and the best-players answer (star totals and scores only).
    std::string topText;
    std::string bestPlayersJson;
};

// The rankings answered from memory: each list is read whole from the store, kept until a
// write through this process changes it or it is kCacheStaleness old, and every answer about
// it is cut from the kept rows.
class RankingCache : public StoreListener {
public:
    explicit RankingCache(Store& store, CacheClock::duration staleness = kCacheStaleness,
                          std::size_t maxRows = kMaxListedRows);

    std::shared_ptr<const RankedList> List(Ranking ranking, int level);
    // Ranking text of the player's row and kRowsAround rows on each side (the first rows for a
    // player without one), with places.
    std::string AroundText(Ranking ranking, int level, const std::string& uid);
    // Ranking text of the first kTopRows rows, without places.
    std::string TopText(Ranking ranking, int level);
    // The best-players answer of a star-total or time-challenge list.
    std::string BestPlayersJson(Ranking ranking);

    void Changed(const StoreChange& change) override;

private:
    std::shared_ptr<const RankedList> Load(Ranking ranking, int level, const RankedList* previous);

    Store& store;
    const CacheClock::duration staleness;
    const std::size_t maxRows;
    CacheMap<std::uint64_t, RankedList> lists;
};

}  // namespace server

/*
 * Answers ranking requests from lists kept in memory instead of asking the store each time. List
 * finds the entry for a ranking and level and has Load fill it when needed; AroundText, TopText
 * and BestPlayersJson then cut their answers from it. Where the kept rows do not reach far enough,
 * the first two ask the store and format its rows with RankingText, so both ways must produce the
 * same row format. Changed drops lists that a write has made outdated.
 */
#include "api/RankingCache.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "api/AnswerText.h"
#include "api/Pseudonym.h"

namespace server {
namespace {

// Lists of players' levels come and go with the boards played; this many are kept at once.
constexpr std::size_t kKeptLists = 4096;

// The ranking fills the upper 32 bits and the level the lower: ranking 2 with level 7 gives 2 *
// 4294967296 + 7 = 8589934599. Casting the level to 32 bits first keeps a negative one from
// spilling into the ranking's half.
std::uint64_t KeyOf(Ranking ranking, int level) {
    return (std::uint64_t(static_cast<int>(ranking)) << 32) | std::uint32_t(level);
}

void AppendPlaced(std::string& text, std::size_t place, const RankedList::Row& row) {
    text += std::to_string(place);
    text += '|';
    text += row.text;
    text += '#';
}

}  // namespace

bool RanksTimes(Ranking ranking) {
    return ranking == Ranking::ClassicTime || ranking == Ranking::PlayerLevelTime;
}

RankingCache::RankingCache(Store& store, CacheClock::duration staleness, std::size_t maxRows)
    : store(store), staleness(staleness), maxRows(maxRows), lists(kKeptLists) {}

std::shared_ptr<const RankedList> RankingCache::Load(Ranking ranking, int level,
                                                     const RankedList* previous) {
    // Asks for one row more than is kept, to learn whether the list goes on. With a maximum of
    // 50000, getting 50001 rows means it is cut and the extra one is dropped; 50000 or fewer means
    // it is complete.
    std::vector<RankedRow> rows = store.Top(ranking, level, static_cast<int>(maxRows) + 1);
    auto list = std::make_shared<RankedList>();
    list->complete = rows.size() <= maxRows;
    if (!list->complete) rows.resize(maxRows);
    const bool times = RanksTimes(ranking);
    list->rows.reserve(rows.size());
    list->byUid.reserve(rows.size());
    for (RankedRow& row : rows) {
        RankedList::Row kept;
        // A pseudonym is a hash of the uid; the last list's saves computing it again.
        const RankedList::Row* before = nullptr;
        if (previous) {
            const auto known = previous->byUid.find(row.uid);
            if (known != previous->byUid.end()) before = &previous->rows[known->second];
        }
        kept.pseudonym = before ? before->pseudonym : Pseudonym(row.uid);
        // Built before the moves below, which leave row.uid and row.name without their text.
        kept.text = kept.pseudonym + "|" + row.name + "|" +
                    (times ? TimeText(row.value) : ScoreText(row.value));
        kept.uid = std::move(row.uid);
        kept.name = std::move(row.name);
        kept.value = row.value;
        // The size before the push is the index this row is about to get, so the two lines must
        // keep their order.
        list->byUid.emplace(kept.uid, list->rows.size());
        list->rows.push_back(std::move(kept));
    }
    const std::size_t top = std::min<std::size_t>(list->rows.size(), kTopRows);
    for (std::size_t i = 0; i < top; ++i) {
        list->topText += list->rows[i].text;
        list->topText += '#';
    }
    // Lists of times have no best-players answer; their text stays empty. In the others the score
    // is written as a JSON string, not a number.
    if (!times) {
        nlohmann::ordered_json best = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < top; ++i) {
            const RankedList::Row& row = list->rows[i];
            best.push_back(
                {{"uid", row.pseudonym}, {"name", row.name}, {"score", ScoreText(row.value)}});
        }
        list->bestPlayersJson = best.dump();
    }
    return list;
}

// The caller shares ownership of an unchanging list, so it can go on reading it after a newer one
// has replaced it in the cache.
std::shared_ptr<const RankedList> RankingCache::List(Ranking ranking, int level) {
    return lists.At(KeyOf(ranking, level))->Get(staleness, [&](const RankedList* previous) {
        return Load(ranking, level, previous);
    });
}

std::string RankingCache::AroundText(Ranking ranking, int level, const std::string& uid) {
    const auto list = List(ranking, level);
    const auto own = list->byUid.find(uid);
    const bool ranked = own != list->byUid.end();
    const std::size_t reach = kRowsAround;
    const std::size_t at = ranked ? own->second : 0;
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping: index 2 starts
    // at 0, index 20 at 15. The latter ends before 26, which gives places 16 to 26.
    const std::size_t first = ranked ? at - std::min(at, reach) : 0;
    const std::size_t end = ranked ? at + reach + 1 : 2 * reach + 1;
    if (end > list->rows.size() && !list->complete) {
        // The rows reach past the kept ones: the database tells the player's place.
        return RankingText(store.Around(ranking, level, uid, kRowsAround), true,
                           RanksTimes(ranking));
    }
    std::string text;
    // A complete list may end before the window does, so the loop stops at its last row. Places
    // are the index plus one, so players with equal values get consecutive places.
    for (std::size_t i = first; i < std::min(end, list->rows.size()); ++i) {
        AppendPlaced(text, i + 1, list->rows[i]);
    }
    return text;
}

std::string RankingCache::TopText(Ranking ranking, int level) {
    const auto list = List(ranking, level);
    // Matters only when the cache was made with fewer than kTopRows rows to keep. A complete list
    // of 12 players is already its whole top.
    if (list->rows.size() < kTopRows && !list->complete) {
        return RankingText(store.Top(ranking, level, kTopRows), false, RanksTimes(ranking));
    }
    return list->topText;
}

std::string RankingCache::BestPlayersJson(Ranking ranking) {
    return List(ranking, 0)->bestPlayersJson;
}

// Runs on a store change and only marks lists as outdated; the next request for one reads it
// again.
void RankingCache::Changed(const StoreChange& change) {
    if (change.what == StoreChange::What::AllScores) {
        lists.InvalidateAll();
        return;
    }
    if (change.what != StoreChange::What::Scores) return;
    lists.Invalidate(KeyOf(change.ranking, change.level));
    if (change.uid.empty()) return;
    // Every score carries the player's name for all of their rows: the lists that show them
    // under another name go too.
    lists.ForEach([&](std::uint64_t, CachedValue<RankedList>& kept) {
        // An entry may hold no list to look at, and then there is no name to compare.
        const auto list = kept.Peek();
        if (!list) return;
        const auto row = list->byUid.find(change.uid);
        // If Ann now plays as Bob, the lists still showing Ann go, while those already showing Bob
        // or without this player stay.
        if (row != list->byUid.end() && list->rows[row->second].name != change.name) {
            kept.Invalidate();
        }
    });
}

}  // namespace server

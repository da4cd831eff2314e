#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/RankingCache.h"
#include "level/Level.h"
#include "storage/Store.h"

namespace server::pages {

// Players' levels a list page shows.
inline constexpr int kBoardsPerPage = 50;
// Rows of each list on the home page.
inline constexpr std::size_t kHomeRows = 10;
inline constexpr std::size_t kHomeBoards = 8;

using Rows = std::span<const RankedList::Row>;

// One classic level's card on the home page: its best row, if it has one.
struct ClassicCard {
    int level = 0;
    std::vector<RankedList::Row> best;
};

// The orders of the players' levels list, as its query names them.
struct BoardListOrder {
    std::string_view name;
    std::string_view label;
    BoardOrder order;
};
std::span<const BoardListOrder> BoardListOrders();

// Each page's whole HTML. `base` is the server's base path; every text from outside is escaped
// here.
std::string Home(std::string_view base, std::span<const ClassicCard> classic, Rows timeChallenge,
                 Rows stars, std::span<const BoardRecord> newestBoards);
std::string ClassicLevel(std::string_view base, int level, int levelCount,
                         const level::Level& board, Rows rows);
std::string TimeChallenge(std::string_view base, Rows rows);
std::string BestPlayers(std::string_view base, Rows stars, Rows scores);
// One page (from 1) of the published boards in the order.
std::string Boards(std::string_view base, std::span<const BoardRecord> boards,
                   const BoardListOrder& order, int page);
std::string Board(std::string_view base, const BoardRecord& board, Rows rows);
std::string NotFound(std::string_view base);

// Pages of the list for this many boards (at least 1).
int BoardPages(std::size_t boards);

}  // namespace server::pages

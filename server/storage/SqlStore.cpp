/*
 * Keeps boards, their elements, ratings, completions, write allowances and rankings in SQL tables,
 * with the statements of an operation grouped in a transaction and its result carried out through
 * captured locals. A board's content passes from OpenSave through AddToSave into a staging table,
 * and CommitSave swaps it in; MarkTested and then Publish make it public, and another commit takes
 * it back to untested. Rankings share one table ordered by sort key, then time achieved, then uid.
 * A body that returns early still commits what it did before that point; only an exception rolls
 * back.
 */
#include "storage/SqlStore.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// Rankings store a sort key that always ranks the lowest first, so that one set of statements
// serves times and scores alike.
bool HigherIsBetter(Ranking ranking) {
    return ranking == Ranking::TimeChallengeScore || ranking == Ranking::StarTotal;
}

double SortKey(Ranking ranking, double value) {
    return HigherIsBetter(ranking) ? -value : value;
}

double ValueOf(Ranking ranking, double key) {
    // Adding 0.0 turns the -0 of a zero score into 0.
    return (HigherIsBetter(ranking) ? -key : key) + 0.0;
}

// ReadBoard picks columns by position, so a change to this list or its order must be made there
// too.
const char* const kBoardColumns =
    "id, uid, rating, diamonds, creation_date, publish_date, is_alive, finished_count, tested";

BoardRecord ReadBoard(const SqlRow& row) {
    BoardRecord b;
    b.id = static_cast<int>(row.Int(0));
    b.uid = row.Text(1);
    b.rating = row.Real(2);
    b.diamondsToComplete = static_cast<int>(row.Int(3));
    b.creationDate = row.Int(4);
    b.publishDate = row.Int(5);
    b.isAlive = static_cast<int>(row.Int(6));
    b.finishedCount = static_cast<int>(row.Int(7));
    b.tested = static_cast<int>(row.Int(8));
    return b;
}

// The ORDER BY text comes from these fixed words only, never from a request.
std::string OrderClause(BoardOrder order) {
    // The starting value keeps the pointer valid should the key match none of the cases.
    const char* column = "publish_date";
    switch (order.key) {
        case OrderKey::PublishDate:
            column = "publish_date";
            break;
        case OrderKey::Rating:
            column = "rating";
            break;
        case OrderKey::FinishedCount:
            column = "finished_count";
            break;
        case OrderKey::Id:
            column = "id";
            break;
    }
    const char* direction = order.descending ? " DESC" : " ASC";
    // The id breaks ties in the same direction, so boards with equal ratings come back in a fixed
    // order: Rating descending gives " ORDER BY rating DESC, id DESC".
    return std::string(" ORDER BY ") + column + direction + ", id" + direction;
}

std::vector<BoardRecord> ReadBoards(const std::vector<SqlRow>& rows) {
    std::vector<BoardRecord> boards;
    boards.reserve(rows.size());
    for (const SqlRow& row : rows) boards.push_back(ReadBoard(row));
    return boards;
}

// An owner check shared by the requests that carry a uid.
Outcome CheckOwner(SqlSession& s, int boardId, const std::string& uid) {
    auto rows = s.Query("SELECT uid FROM boards WHERE id = $1", {std::int64_t{boardId}});
    if (rows.empty()) return Outcome::NoSuchBoard;
    return rows[0].Text(0) == uid ? Outcome::Done : Outcome::NotOwner;
}

// The player's oldest board that was never filled: no elements, no live save, untested and
// unpublished.
std::optional<int> EmptyBoardIn(SqlSession& s, const std::string& uid, std::int64_t now) {
    // A save touched exactly kSaveLapseSeconds ago still counts as live, the same limit the save
    // methods use. A board whose save was committed without elements matches as well, and is
    // offered again.
    auto rows = s.Query(
        "SELECT b.id FROM boards b WHERE b.uid = $1 AND b.tested = 0 AND b.is_alive = 0"
        " AND NOT EXISTS (SELECT 1 FROM elements e WHERE e.board_id = b.id)"
        " AND NOT EXISTS (SELECT 1 FROM open_saves o WHERE o.board_id = b.id AND o.touched >= $2)"
        " ORDER BY b.id LIMIT 1",
        {uid, now - kSaveLapseSeconds});
    if (rows.empty()) return std::nullopt;
    return static_cast<int>(rows[0].Int(0));
}

// Callers append their own conditions and number further parameters from $3. The join drops a
// score whose uid has no player row, which is why Submit and SetParTimes write the player along
// with the score.
const char* const kRankedColumns =
    "SELECT s.uid, p.name, s.sortkey FROM scores s JOIN players p ON p.uid = s.uid "
    "WHERE s.ranking = $1 AND s.level = $2 ";

}  // namespace

SqlStore::SqlStore(std::unique_ptr<SqlDatabase> database) : db(std::move(database)) {
    const std::string id = db->AutoIdColumn();
    // Each statement does nothing when its table or index exists, so every start may run them all,
    // but editing a column here does not change a table already created. No foreign keys tie the
    // tables together; the methods keep them consistent. In scores, level holds a classic level
    // number or a board id, depending on the ranking. The scores_in_order index has the same
    // column order as the ranking queries, so a list can be read straight from it.
    const std::vector<std::string> schema = {
        "CREATE TABLE IF NOT EXISTS boards (id " + id +
            ", uid TEXT NOT NULL, rating DOUBLE PRECISION NOT NULL DEFAULT 0,"
            " diamonds INTEGER NOT NULL DEFAULT 0, creation_date BIGINT NOT NULL,"
            " publish_date BIGINT NOT NULL DEFAULT 0, is_alive INTEGER NOT NULL DEFAULT 0,"
            " finished_count INTEGER NOT NULL DEFAULT 0, tested INTEGER NOT NULL DEFAULT 0)",
        "CREATE INDEX IF NOT EXISTS boards_by_uid ON boards (uid)",
        "CREATE TABLE IF NOT EXISTS elements (board_id INTEGER NOT NULL, ord INTEGER NOT NULL,"
        " block_id INTEGER NOT NULL, special_value INTEGER NOT NULL,"
        " pos_x DOUBLE PRECISION NOT NULL, pos_y DOUBLE PRECISION NOT NULL,"
        " PRIMARY KEY (board_id, ord))",
        "CREATE TABLE IF NOT EXISTS open_saves (board_id INTEGER PRIMARY KEY,"
        " touched BIGINT NOT NULL, element_count INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS open_saves_by_age ON open_saves (touched)",
        "CREATE TABLE IF NOT EXISTS save_elements (board_id INTEGER NOT NULL,"
        " ord INTEGER NOT NULL, block_id INTEGER NOT NULL, special_value INTEGER NOT NULL,"
        " pos_x DOUBLE PRECISION NOT NULL, pos_y DOUBLE PRECISION NOT NULL,"
        " PRIMARY KEY (board_id, ord))",
        "CREATE TABLE IF NOT EXISTS ratings (board_id INTEGER NOT NULL, uid TEXT NOT NULL,"
        " rating INTEGER NOT NULL, PRIMARY KEY (board_id, uid))",
        "CREATE TABLE IF NOT EXISTS completions (board_id INTEGER NOT NULL, uid TEXT NOT NULL,"
        " PRIMARY KEY (board_id, uid))",
        "CREATE TABLE IF NOT EXISTS write_allowances (address TEXT NOT NULL, kind INTEGER NOT NULL,"
        " tokens DOUBLE PRECISION NOT NULL, updated BIGINT NOT NULL, PRIMARY KEY (address, kind))",
        "CREATE INDEX IF NOT EXISTS write_allowances_by_age ON write_allowances (updated)",
        "CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, name TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS scores (ranking INTEGER NOT NULL, level INTEGER NOT NULL,"
        " uid TEXT NOT NULL, sortkey DOUBLE PRECISION NOT NULL, achieved BIGINT NOT NULL,"
        " PRIMARY KEY (ranking, level, uid))",
        "CREATE INDEX IF NOT EXISTS scores_in_order ON scores"
        " (ranking, level, sortkey, achieved, uid)",
    };
    db->Transaction(true, [&](SqlSession& s) {
        // The lock has to come first: in PostgreSQL two processes running CREATE TABLE IF NOT
        // EXISTS at the same moment can still collide. A back end without need of a lock returns
        // an empty statement, which is skipped.
        if (std::string lock = db->SchemaLockStatement(); !lock.empty()) s.Query(lock, {});
        for (const std::string& statement : schema) s.Query(statement, {});
    });
}

int SqlStore::NewBoard(const std::string& uid, std::int64_t now) {
    int id = 0;
    db->Transaction(true, [&](SqlSession& s) {
        // Handing back an unused board keeps repeated requests from piling up empty rows; a player
        // who asks twice without saving gets the same id.
        if (auto empty = EmptyBoardIn(s, uid, now)) {
            id = *empty;
            return;
        }
        auto rows = s.Query("INSERT INTO boards (uid, creation_date) VALUES ($1, $2) RETURNING id",
                            {uid, now});
        id = static_cast<int>(rows.at(0).Int(0));
    });
    return id;
}

// Runs the same search as NewBoard but in a reading transaction, so it reports the board without
// creating one.
std::optional<int> SqlStore::EmptyBoardOf(const std::string& uid, std::int64_t now) {
    std::optional<int> id;
    db->Transaction(false, [&](SqlSession& s) { id = EmptyBoardIn(s, uid, now); });
    return id;
}

std::optional<BoardRecord> SqlStore::Board(int boardId) {
    std::optional<BoardRecord> board;
    db->Transaction(false, [&](SqlSession& s) {
        auto rows = s.Query(std::string("SELECT ") + kBoardColumns + " FROM boards WHERE id = $1",
                            {std::int64_t{boardId}});
        if (!rows.empty()) board = ReadBoard(rows[0]);
    });
    return board;
}

// Gives the committed content only. Elements of a save in progress sit in save_elements until
// CommitSave, so players of the board don't see a half-sent one. An unknown board and a board
// without elements both give an empty list.
std::vector<ElementRecord> SqlStore::Elements(int boardId) {
    std::vector<ElementRecord> elements;
    db->Transaction(false, [&](SqlSession& s) {
        auto rows = s.Query(
            "SELECT block_id, special_value, pos_x, pos_y FROM elements WHERE board_id = $1"
            " ORDER BY ord",
            {std::int64_t{boardId}});
        for (const SqlRow& row : rows) {
            elements.push_back({static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)),
                                row.Real(2), row.Real(3)});
        }
    });
    return elements;
}

Outcome SqlStore::OpenSave(int boardId, const std::string& uid, std::int64_t now) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        // Lapsed saves of any board go first, so abandoned ones never pile up.
        const std::int64_t lapsed = now - kSaveLapseSeconds;
        // The elements must go before the open_saves rows, because the subquery finds them through
        // those rows; in the other order they would be left behind with nothing to mark them as
        // lapsed.
        s.Query(
            "DELETE FROM save_elements WHERE board_id IN"
            " (SELECT board_id FROM open_saves WHERE touched < $1)",
            {lapsed});
        s.Query("DELETE FROM open_saves WHERE touched < $1", {lapsed});
        outcome = CheckOwner(s, boardId, uid);
        // Returning here still commits the clean-up above, even when the caller does not own the
        // board.
        if (outcome != Outcome::Done) return;
        const SqlValue id = std::int64_t{boardId};
        // The save's row first: it locks out inserts in flight until the old elements are gone.
        s.Query(
            "INSERT INTO open_saves (board_id, touched, element_count) VALUES ($1, $2, 0)"
            " ON CONFLICT (board_id) DO UPDATE SET touched = $2, element_count = 0",
            {id, now});
        // Opening a save again starts it over. With the count back at 0, an old element left at
        // place 0 would clash with the new first one on the primary key.
        s.Query("DELETE FROM save_elements WHERE board_id = $1", {id});
    });
    return outcome;
}

Outcome SqlStore::AddToSave(int boardId, const std::string& uid, const ElementRecord& e,
                            std::int64_t now) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        outcome = CheckOwner(s, boardId, uid);
        if (outcome != Outcome::Done) return;
        const SqlValue id = std::int64_t{boardId};
        // The oldest touch that still counts as live. Each added element renews the touch, so a
        // long save lapses only when it pauses for more than kSaveLapseSeconds.
        const SqlValue fresh = now - kSaveLapseSeconds;
        // Counting up in the UPDATE locks the save's row, so concurrent inserts into one save
        // each get their own place.
        auto counted = s.Query(
            "UPDATE open_saves SET touched = $2, element_count = element_count + 1"
            " WHERE board_id = $1 AND touched >= $3 AND element_count < $4"
            " RETURNING element_count",
            {id, now, fresh, std::int64_t{kMaxElementsPerBoard}});
        // No row updated means the save is missing, lapsed or full. The second query looks for the
        // live row without the element limit: if it is there, the limit was what stopped the
        // update.
        if (counted.empty()) {
            const bool open =
                !s.Query("SELECT board_id FROM open_saves WHERE board_id = $1 AND touched >= $2",
                         {id, fresh})
                     .empty();
            outcome = open ? Outcome::BoardFull : Outcome::NoOpenSave;
            return;
        }
        // The returned count already includes this element, so one is taken off to get a place
        // counted from zero: the first element gets count 1 and place 0. If the insert fails, the
        // rollback takes the count back too.
        s.Query(
            "INSERT INTO save_elements (board_id, ord, block_id, special_value, pos_x, pos_y)"
            " VALUES ($1, $2, $3, $4, $5, $6)",
            {id, counted[0].Int(0) - 1, std::int64_t{e.blockId}, std::int64_t{e.specialValue},
             e.posX, e.posY});
    });
    return outcome;
}

// Replaces the board's content with the staged elements in one transaction, so a reader gets the
// old board or the new one. Rating and finished_count are not reset.
Outcome SqlStore::CommitSave(int boardId, const std::string& uid, int diamondsToComplete,
                             std::int64_t now) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        outcome = CheckOwner(s, boardId, uid);
        if (outcome != Outcome::Done) return;
        const SqlValue id = std::int64_t{boardId};
        // Deleting the open save first claims it, so two commits of one save cannot both run.
        auto open = s.Query(
            "DELETE FROM open_saves WHERE board_id = $1 AND touched >= $2 RETURNING board_id",
            {id, now - kSaveLapseSeconds});
        // Leaving before the first DELETE on elements matters: without a live save there is
        // nothing to copy, and the board would be emptied. An AddToSave that comes after the claim
        // finds no row either and reports NoOpenSave.
        if (open.empty()) {
            outcome = Outcome::NoOpenSave;
            return;
        }
        s.Query("DELETE FROM elements WHERE board_id = $1", {id});
        s.Query(
            "INSERT INTO elements (board_id, ord, block_id, special_value, pos_x, pos_y)"
            " SELECT board_id, ord, block_id, special_value, pos_x, pos_y"
            " FROM save_elements WHERE board_id = $1",
            {id});
        // The staged rows can go only once they are copied, and clearing them leaves the places
        // free for the next save.
        s.Query("DELETE FROM save_elements WHERE board_id = $1", {id});
        // A changed board must be tested and published again.
        s.Query(
            "UPDATE boards SET diamonds = $2, tested = 0, is_alive = 0, publish_date = 0"
            " WHERE id = $1",
            {id, std::int64_t{diamondsToComplete}});
    });
    return outcome;
}

// With no foreign keys to cascade, every table that refers to the board is cleared by hand; a new
// table keyed by board needs its own DELETE here.
Outcome SqlStore::DeleteBoard(int boardId, const std::string& uid) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        outcome = CheckOwner(s, boardId, uid);
        if (outcome != Outcome::Done) return;
        const SqlValue id = std::int64_t{boardId};
        s.Query("DELETE FROM elements WHERE board_id = $1", {id});
        s.Query("DELETE FROM save_elements WHERE board_id = $1", {id});
        s.Query("DELETE FROM open_saves WHERE board_id = $1", {id});
        s.Query("DELETE FROM ratings WHERE board_id = $1", {id});
        s.Query("DELETE FROM completions WHERE board_id = $1", {id});
        // For this ranking the level column is the board's id. Without the ranking condition,
        // deleting board 12 would also wipe the times of classic level 12.
        s.Query("DELETE FROM scores WHERE ranking = $1 AND level = $2",
                {std::int64_t{static_cast<int>(Ranking::PlayerLevelTime)}, id});
        s.Query("DELETE FROM boards WHERE id = $1", {id});
    });
    return outcome;
}

Outcome SqlStore::Publish(int boardId, const std::string& uid, std::int64_t now) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        outcome = CheckOwner(s, boardId, uid);
        if (outcome != Outcome::Done) return;
        const SqlValue id = std::int64_t{boardId};
        auto rows = s.Query("SELECT tested, is_alive FROM boards WHERE id = $1", {id});
        // CommitSave sets tested to 0, so a board changed since its last test is turned away here.
        if (rows.at(0).Int(0) != 1) {
            outcome = Outcome::NotTested;
            return;
        }
        // Publishing a live board again succeeds but keeps its first publish_date, so repeating
        // the request can't move it up a list sorted by date.
        if (rows[0].Int(1) == 1) return;
        s.Query("UPDATE boards SET is_alive = 1, publish_date = $2 WHERE id = $1", {id, now});
    });
    return outcome;
}

// The mark applies to the committed content and holds until the next CommitSave clears it. Marking
// a board twice changes nothing.
Outcome SqlStore::MarkTested(int boardId, const std::string& uid) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        outcome = CheckOwner(s, boardId, uid);
        if (outcome != Outcome::Done) return;
        s.Query("UPDATE boards SET tested = 1 WHERE id = $1", {std::int64_t{boardId}});
    });
    return outcome;
}

// Includes the player's unpublished boards, unlike PublishedBoards. The uid is bound as $1, and
// only the fixed words of OrderClause join the statement text.
std::vector<BoardRecord> SqlStore::BoardsOf(const std::string& uid, BoardOrder order) {
    std::vector<BoardRecord> boards;
    db->Transaction(false, [&](SqlSession& s) {
        boards = ReadBoards(s.Query(std::string("SELECT ") + kBoardColumns +
                                        " FROM boards WHERE uid = $1" + OrderClause(order),
                                    {uid}));
    });
    return boards;
}

std::vector<BoardRecord> SqlStore::PublishedBoards(BoardOrder order, int onlyId) {
    std::vector<BoardRecord> boards;
    db->Transaction(false, [&](SqlSession& s) {
        // Ids above zero ask for a single board, and order then plays no part; zero or less lists
        // them all. A board that exists but is not published gives an empty list, just like an
        // unknown id.
        if (onlyId > 0) {
            boards = ReadBoards(s.Query(std::string("SELECT ") + kBoardColumns +
                                            " FROM boards WHERE is_alive = 1 AND id = $1",
                                        {std::int64_t{onlyId}}));
        } else {
            boards = ReadBoards(s.Query(std::string("SELECT ") + kBoardColumns +
                                            " FROM boards WHERE is_alive = 1" + OrderClause(order),
                                        {}));
        }
    });
    return boards;
}

Outcome SqlStore::Rate(int boardId, const std::string& uid, int rating) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        const SqlValue id = std::int64_t{boardId};
        // Locking the board's row first makes concurrent ratings of one board take turns, so
        // each average below sees every rating committed before it.
        if (s.Query("UPDATE boards SET rating = rating WHERE id = $1 RETURNING id", {id}).empty()) {
            outcome = Outcome::NoSuchBoard;
            return;
        }
        // A player has one rating per board, and rating again replaces it.
        s.Query(
            "INSERT INTO ratings (board_id, uid, rating) VALUES ($1, $2, $3)"
            " ON CONFLICT (board_id, uid) DO UPDATE SET rating = $3",
            {id, uid, std::int64_t{rating}});
        // The average is worked out afresh from all rows rather than adjusted, so a replaced
        // rating needs no special care: 4 and 5 give 4.5, and changing the 5 to 2 gives 3.
        // Multiplying by 1.0 keeps the fraction.
        s.Query(
            "UPDATE boards SET rating ="
            " (SELECT AVG(rating * 1.0) FROM ratings WHERE board_id = $1) WHERE id = $1",
            {id});
    });
    return outcome;
}

Outcome SqlStore::CountFinished(int boardId, const std::string& uid) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        const SqlValue id = std::int64_t{boardId};
        if (s.Query("SELECT id FROM boards WHERE id = $1", {id}).empty()) {
            outcome = Outcome::NoSuchBoard;
            return;
        }
        // The count goes up with a player's first completion only; the primary key makes two
        // concurrent first completions of one player count once.
        auto first = s.Query(
            "INSERT INTO completions (board_id, uid) VALUES ($1, $2) ON CONFLICT DO NOTHING"
            " RETURNING board_id",
            {id, uid});
        // On a conflict RETURNING yields no row, so an empty result means the player had finished
        // this board before. The outcome stays Done, with the count unchanged.
        if (first.empty()) return;
        s.Query("UPDATE boards SET finished_count = finished_count + 1 WHERE id = $1", {id});
    });
    return outcome;
}

// Stores a value only if it beats the player's best in sort key terms. With a best time of 12,
// another 12 changes nothing and keeps its earlier achieved, while 11 replaces both. With a best
// score of 300, a 500 wins because -300 is greater than -500.
Outcome SqlStore::Submit(Ranking ranking, int level, const std::string& uid,
                         const std::string& name, double value, std::int64_t nowMicros) {
    Outcome outcome = Outcome::Done;
    db->Transaction(true, [&](SqlSession& s) {
        // Only in this ranking is level a board id; in the others there is no board to look for.
        if (ranking == Ranking::PlayerLevelTime &&
            s.Query("SELECT id FROM boards WHERE id = $1", {std::int64_t{level}}).empty()) {
            outcome = Outcome::NoSuchBoard;
            return;
        }
        // The name is refreshed on every submission, even one that doesn't improve the score, so
        // lists show the latest name in all rankings.
        s.Query(
            "INSERT INTO players (uid, name) VALUES ($1, $2)"
            " ON CONFLICT (uid) DO UPDATE SET name = $2",
            {uid, name});
        // The time of reaching the value is kept with it: of two equal values the earlier ranks
        // first, and only a strictly better value replaces the stored one.
        s.Query(
            "INSERT INTO scores (ranking, level, uid, sortkey, achieved)"
            " VALUES ($1, $2, $3, $4, $5) ON CONFLICT (ranking, level, uid) DO UPDATE"
            " SET sortkey = $4, achieved = $5 WHERE scores.sortkey > $4",
            {std::int64_t{static_cast<int>(ranking)}, std::int64_t{level}, uid,
             SortKey(ranking, value), nowMicros});
    });
    return outcome;
}

// Lists the player with up to reach rows on either side. With reach 2 and the player in place 5,
// above fetches places 4 and 3, from fetches 5, 6 and 7, and numbering starts at 5 - 2 = 3. Near
// either end the list is just shorter: in first place it holds places 1 to 3.
std::vector<RankedRow> SqlStore::Around(Ranking ranking, int level, const std::string& uid,
                                        int reach) {
    std::vector<RankedRow> result;
    const SqlValue r = std::int64_t{static_cast<int>(ranking)};
    const SqlValue l = std::int64_t{level};
    bool found = false;
    db->Transaction(false, [&](SqlSession& s) {
        auto own = s.Query(
            "SELECT sortkey, achieved FROM scores WHERE ranking = $1 AND level = $2 AND uid = $3",
            {r, l, uid});
        if (own.empty()) return;
        found = true;
        const SqlValue key = own[0].Real(0);
        const SqlValue achieved = own[0].Int(1);
        // Counts the rows strictly ahead and adds one. The tuples compare by sort key, then
        // achieved, then uid, and since uid is unique within a list, no two rows share a place.
        const std::int64_t place =
            1 + s.Query(
                     "SELECT COUNT(*) FROM scores WHERE ranking = $1 AND level = $2"
                     " AND (sortkey, achieved, uid) < ($3, $4, $5)",
                     {r, l, key, achieved, uid})
                    .at(0)
                    .Int(0);
        // Descending order makes LIMIT keep the nearest rows above the player; ascending would
        // return the top of the list instead. The rows therefore arrive backwards and are reversed
        // below.
        auto above = s.Query(std::string(kRankedColumns) +
                                 "AND (s.sortkey, s.achieved, s.uid) < ($3, $4, $5)"
                                 " ORDER BY s.sortkey DESC, s.achieved DESC, s.uid DESC LIMIT $6",
                             {r, l, key, achieved, uid, std::int64_t{reach}});
        // The comparison includes the player's own row, hence one more than reach.
        auto from = s.Query(std::string(kRankedColumns) +
                                "AND (s.sortkey, s.achieved, s.uid) >= ($3, $4, $5)"
                                " ORDER BY s.sortkey, s.achieved, s.uid LIMIT $6",
                            {r, l, key, achieved, uid, std::int64_t{reach + 1}});
        std::reverse(above.begin(), above.end());
        // Numbering counts the rows actually fetched, not reach, so it holds when fewer stand
        // above the player.
        std::int64_t next = place - static_cast<std::int64_t>(above.size());
        for (auto* part : {&above, &from}) {
            for (const SqlRow& row : *part) {
                result.push_back({next++, row.Text(0), row.Text(1), ValueOf(ranking, row.Real(2))});
            }
        }
    });
    // Called after the transaction has ended because Top opens its own. The count matches a full
    // window, 5 rows for reach 2.
    if (!found) return Top(ranking, level, 2 * reach + 1);
    return result;
}

// Places run from 1 without shared ranks; equal values are separated by achieved, then uid, as in
// Around.
std::vector<RankedRow> SqlStore::Top(Ranking ranking, int level, int count) {
    std::vector<RankedRow> result;
    db->Transaction(false, [&](SqlSession& s) {
        auto rows = s.Query(
            std::string(kRankedColumns) + "ORDER BY s.sortkey, s.achieved, s.uid LIMIT $3",
            {std::int64_t{static_cast<int>(ranking)}, std::int64_t{level}, std::int64_t{count}});
        std::int64_t place = 1;
        for (const SqlRow& row : rows) {
            result.push_back({place++, row.Text(0), row.Text(1), ValueOf(ranking, row.Real(2))});
        }
    });
    return result;
}

// Returns up to count times that stand ahead of the player, fastest first. A player with a stored
// time is judged by that one, and the time argument serves only a player without one, for whom
// equal times do not count as ahead.
std::vector<double> SqlStore::BetterTimes(int level, const std::string& uid, double time,
                                          int count) {
    std::vector<double> times;
    const SqlValue r = std::int64_t{static_cast<int>(Ranking::ClassicTime)};
    const SqlValue l = std::int64_t{level};
    db->Transaction(false, [&](SqlSession& s) {
        auto own = s.Query(
            "SELECT sortkey, achieved FROM scores WHERE ranking = $1 AND level = $2 AND uid = $3",
            {r, l, uid});
        // The rows ahead of the player's own, in the order of the level's lists, so that the
        // stars count exactly the places above the player there.
        auto rows = own.empty()
                        ? s.Query(
                              "SELECT sortkey FROM scores WHERE ranking = $1 AND level = $2"
                              " AND sortkey < $3 AND uid <> $4"
                              " ORDER BY sortkey, achieved, uid LIMIT $5",
                              {r, l, time, uid, std::int64_t{count}})
                        : s.Query(
                              "SELECT sortkey FROM scores WHERE ranking = $1 AND level = $2"
                              " AND (sortkey, achieved, uid) < ($3, $4, $5)"
                              " ORDER BY sortkey, achieved, uid LIMIT $6",
                              {r, l, own[0].Real(0), own[0].Int(1), uid, std::int64_t{count}});
        // For classic times the sort key is the time itself, so it needs no ValueOf.
        for (const SqlRow& row : rows) times.push_back(row.Real(0));
    });
    return times;
}

// A refilling allowance per address and kind: it holds at most perHour tokens, regains them evenly
// over an hour, and each write takes one. Returns 0 when the write may go ahead, otherwise the
// seconds to wait. perHour must be above zero, as the wait is divided by the refill rate.
std::int64_t SqlStore::TakeWrite(const std::string& address, int kind, int perHour,
                                 std::int64_t nowMicros) {
    constexpr double kMicrosPerHour = 3600e6;
    const double capacity = perHour;
    const double perMicro = capacity / kMicrosPerHour;
    std::int64_t wait = 0;
    db->Transaction(true, [&](SqlSession& s) {
        // An allowance that has refilled says no more than a missing one, so those go now and
        // then; any process may do it.
        if (nowMicros - allowancesSwept.load() > static_cast<std::int64_t>(kMicrosPerHour / 60)) {
            allowancesSwept = nowMicros;
            // An hour refills even an empty allowance completely, so deleting a row this old loses
            // nothing; the insert below would recreate it full. The check above lets this run
            // about once a minute per store.
            s.Query("DELETE FROM write_allowances WHERE updated < $1",
                    {nowMicros - static_cast<std::int64_t>(kMicrosPerHour)});
        }
        const SqlValue a = address;
        const SqlValue k = std::int64_t{kind};
        // A first write starts with a full allowance; an existing row is left as it is, so the
        // update below always has a row to lock.
        s.Query(
            "INSERT INTO write_allowances (address, kind, tokens, updated) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (address, kind) DO NOTHING",
            {a, k, capacity, nowMicros});
        // Updating the row to itself locks it, so concurrent writes of one address take turns.
        auto rows = s.Query(
            "UPDATE write_allowances SET tokens = tokens WHERE address = $1 AND kind = $2"
            " RETURNING tokens, updated",
            {a, k});
        // Another process's clock may run slightly ahead and leave a later time in the row; the
        // clamp stops that from taking tokens away.
        const double elapsed =
            static_cast<double>(std::max<std::int64_t>(0, nowMicros - rows.at(0).Int(1)));
        const double tokens = std::min(capacity, rows[0].Real(0) + elapsed * perMicro);
        // A refused write leaves tokens and updated as they were, so trying early costs nothing.
        // With perHour 60 a token takes 60 seconds; at 0.255 tokens the missing 0.745 needs 44.7
        // seconds, rounded up to 45.
        if (tokens < 1) {
            wait = std::max<std::int64_t>(
                1, static_cast<std::int64_t>(std::ceil((1 - tokens) / perMicro / 1e6)));
            return;
        }
        // Tokens and updated change together, since the next call adds the refill for the time
        // since updated. Writing only one would grant the same refill twice or lose it.
        s.Query(
            "UPDATE write_allowances SET tokens = $3, updated = $4 WHERE address = $1 AND kind = "
            "$2",
            {a, k, tokens - 1, nowMicros});
    });
    return wait;
}

// Replaces the whole set in one transaction, so lists never show a mix of old and new pars. An
// empty vector just removes them.
void SqlStore::SetParTimes(const std::vector<ParTime>& pars) {
    db->Transaction(true, [&](SqlSession& s) {
        s.Query("DELETE FROM scores WHERE uid LIKE $1", {std::string(kParUidPattern)});
        s.Query("DELETE FROM players WHERE uid LIKE $1", {std::string(kParUidPattern)});
        // One player row per rank serves all levels, so a par's rank must lie between 1 and
        // kParTimesPerLevel or the join in the ranking lists would hide it.
        for (int rank = 1; rank <= kParTimesPerLevel && !pars.empty(); ++rank)
            s.Query("INSERT INTO players (uid, name) VALUES ($1, $2)",
                    {ParUid(rank), ParName(rank)});
        // Achieved is 0, so a par ranks ahead of a player's equal time, which carries the moment
        // it was reached. Two pars with the same level and rank would break the primary key and
        // roll everything back.
        for (const ParTime& par : pars)
            s.Query(
                "INSERT INTO scores (ranking, level, uid, sortkey, achieved)"
                " VALUES ($1, $2, $3, $4, 0)",
                {std::int64_t{static_cast<int>(Ranking::ClassicTime)}, std::int64_t{par.level},
                 ParUid(par.rank), SortKey(Ranking::ClassicTime, par.seconds)});
    });
}

}  // namespace server

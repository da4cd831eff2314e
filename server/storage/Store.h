#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/ElementRecords.h"
#include "storage/ParTimes.h"

namespace server {

// A save left open this long without a new element lapses; the stored board stays as it was.
inline constexpr std::int64_t kSaveLapseSeconds = 600;
// The level model's limit, which the editor checks before it sends a save.
inline constexpr int kMaxElementsPerBoard = level::kMaxStoredElements;

// One element of a board as the game sends and reads it.
struct ElementRecord {
    int blockId = 0;
    int specialValue = 0;
    double posX = 0;
    double posY = 0;
};

struct BoardRecord {
    int id = 0;
    std::string uid;
    double rating = 0;
    int diamondsToComplete = 0;
    std::int64_t creationDate = 0;
    std::int64_t publishDate = 0;
    int isAlive = 0;
    int finishedCount = 0;
    int tested = 0;
};

enum class OrderKey { PublishDate, Rating, FinishedCount, Id };

struct BoardOrder {
    OrderKey key = OrderKey::PublishDate;
    bool descending = true;
};

// Each ranking keeps one best value per player and level. Times rank the lowest first,
// scores and star totals the highest first.
enum class Ranking { ClassicTime = 1, TimeChallengeScore = 2, PlayerLevelTime = 3, StarTotal = 4 };

struct RankedRow {
    std::int64_t place = 0;
    std::string uid;
    std::string name;
    double value = 0;
};

enum class Outcome { Done, NoSuchBoard, NotOwner, NotTested, NoOpenSave, BoardFull };

// Everything the server keeps. Each call is one transaction; `now` is seconds since 1970.
class Store {
public:
    virtual ~Store() = default;

    // False when a read never waits on anything but the local disk (SQLite), so that it may
    // run on a thread that serves other connections too; true for a database over the network.
    virtual bool ReadsWait() const = 0;

    // An empty board of uid; returns its id. A board the player never saved into (no elements,
    // no save open, untested and unpublished) is given out again rather than another made.
    virtual int NewBoard(const std::string& uid, std::int64_t now) = 0;
    // The board that NewBoard would give out again, if the player has one.
    virtual std::optional<int> EmptyBoardOf(const std::string& uid, std::int64_t now) = 0;
    virtual std::optional<BoardRecord> Board(int boardId) = 0;
    virtual std::vector<ElementRecord> Elements(int boardId) = 0;

    // A save: the owner opens it (dropping any earlier open one), puts elements into it and
    // commits it, which replaces the stored board with it at once. Nobody else can do either.
    virtual Outcome OpenSave(int boardId, const std::string& uid, std::int64_t now) = 0;
    virtual Outcome AddToSave(int boardId, const std::string& uid, const ElementRecord& element,
                              std::int64_t now) = 0;
    virtual Outcome CommitSave(int boardId, const std::string& uid, int diamondsToComplete,
                               std::int64_t now) = 0;

    virtual Outcome DeleteBoard(int boardId, const std::string& uid) = 0;
    virtual Outcome Publish(int boardId, const std::string& uid, std::int64_t now) = 0;
    // Only the board's author marks it tested.
    virtual Outcome MarkTested(int boardId, const std::string& uid) = 0;
    virtual std::vector<BoardRecord> BoardsOf(const std::string& uid, BoardOrder order) = 0;
    // Published boards only; onlyId > 0 narrows the list to that board.
    virtual std::vector<BoardRecord> PublishedBoards(BoardOrder order, int onlyId) = 0;
    // One rating per player and board; a later one replaces the earlier.
    virtual Outcome Rate(int boardId, const std::string& uid, int rating) = 0;
    // Counts a player's first completion of the board; later ones change nothing.
    virtual Outcome CountFinished(int boardId, const std::string& uid) = 0;

    // Keeps the better of the stored and the new value, and the player's latest name for all
    // of their rows. A players' level must exist.
    virtual Outcome Submit(Ranking ranking, int level, const std::string& uid,
                           const std::string& name, double value, std::int64_t nowMicros) = 0;
    // The player's row with up to `reach` rows above and below it; a player without a row gets
    // the first 2 * reach + 1 rows.
    virtual std::vector<RankedRow> Around(Ranking ranking, int level, const std::string& uid,
                                          int reach) = 0;
    virtual std::vector<RankedRow> Top(Ranking ranking, int level, int count) = 0;
    // The classic times on the level ranked ahead of the player's own row (an equal time
    // reached earlier included), best first, as the level's lists show them; for a player
    // without a row, the times that beat `time`.
    virtual std::vector<double> BetterTimes(int level, const std::string& uid, double time,
                                            int count) = 0;

    // Takes one write of a kind from the address's allowance: a bucket of perHour writes that
    // refills at perHour an hour. Returns 0 when a write was free, else the whole seconds until
    // one will be.
    virtual std::int64_t TakeWrite(const std::string& address, int kind, int perHour,
                                   std::int64_t nowMicros) = 0;

    // Replaces every par time with these (none: the pars are gone). Pars rank as reached at
    // the epoch, so an equal time of a player ranks after them.
    virtual void SetParTimes(const std::vector<ParTime>& pars) = 0;
};

}  // namespace server

/*
 * Declares the store that keeps boards, their saves, ratings, rankings and write allowances in an
 * SQL database. The object owns the database it is built with and asks it whether reads wait, so
 * the choice of back end decides which threads may read. Beyond that pointer the only state held
 * in memory is one atomic time.
 */
#pragma once
#include <atomic>
#include <memory>

#include "storage/SqlDatabase.h"
#include "storage/Store.h"

namespace server {

// The store written once over either SQL back end. Creates its tables when they are missing.
class SqlStore : public Store {
public:
    // Takes over the database for the whole life of the store. It must not be null, since
    // ReadsWait dereferences it unchecked.
    explicit SqlStore(std::unique_ptr<SqlDatabase> database);

    bool ReadsWait() const override { return db->ReadsWait(); }

    int NewBoard(const std::string& uid, std::int64_t now) override;
    std::optional<int> EmptyBoardOf(const std::string& uid, std::int64_t now) override;
    std::optional<BoardRecord> Board(int boardId) override;
    std::vector<ElementRecord> Elements(int boardId) override;
    Outcome OpenSave(int boardId, const std::string& uid, std::int64_t now) override;
    Outcome AddToSave(int boardId, const std::string& uid, const ElementRecord& element,
                      std::int64_t now) override;
    Outcome CommitSave(int boardId, const std::string& uid, int diamondsToComplete,
                       std::int64_t now) override;
    Outcome DeleteBoard(int boardId, const std::string& uid) override;
    Outcome Publish(int boardId, const std::string& uid, std::int64_t now) override;
    Outcome MarkTested(int boardId, const std::string& uid) override;
    std::vector<BoardRecord> BoardsOf(const std::string& uid, BoardOrder order) override;
    std::vector<BoardRecord> PublishedBoards(BoardOrder order, int onlyId) override;
    Outcome Rate(int boardId, const std::string& uid, int rating) override;
    Outcome CountFinished(int boardId, const std::string& uid) override;
    Outcome Submit(Ranking ranking, int level, const std::string& uid, const std::string& name,
                   double value, std::int64_t nowMicros) override;
    // With a reach of 2, a player in place 10 gets places 8 to 12, and a player without a row the
    // first 5.
    std::vector<RankedRow> Around(Ranking ranking, int level, const std::string& uid,
                                  int reach) override;
    std::vector<RankedRow> Top(Ranking ranking, int level, int count) override;
    std::vector<double> BetterTimes(int level, const std::string& uid, double time,
                                    int count) override;
    // The time here is in microseconds, unlike the seconds of the board calls. At perHour 3, one
    // write comes back every 1200 seconds.
    std::int64_t TakeWrite(const std::string& address, int kind, int perHour,
                           std::int64_t nowMicros) override;
    void SetParTimes(const std::vector<ParTime>& pars) override;

private:
    std::unique_ptr<SqlDatabase> db;
    // When allowances that have refilled were last cleared away (microseconds since 1970).
    std::atomic<std::int64_t> allowancesSwept{0};
};

}  // namespace server

#pragma once
#include <vector>

#include "storage/StoreChange.h"

namespace server {

// A store that tells its listeners what each write changed once it is committed, so that what
// this process keeps in memory never outlives a write made through it. On a thread inside a
// NoWaitScope, a read that would wait on the database throws WouldWait.
class WatchedStore : public Store {
public:
    explicit WatchedStore(Store& inner) : inner(inner) {}
    // Listeners are added before the store serves and live as long as it.
    void Listen(StoreListener& listener) { listeners.push_back(&listener); }

    bool ReadsWait() const override { return inner.ReadsWait(); }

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
    std::vector<RankedRow> Around(Ranking ranking, int level, const std::string& uid,
                                  int reach) override;
    std::vector<RankedRow> Top(Ranking ranking, int level, int count) override;
    std::vector<double> BetterTimes(int level, const std::string& uid, double time,
                                    int count) override;
    std::int64_t TakeWrite(const std::string& address, int kind, int perHour,
                           std::int64_t nowMicros) override;
    void SetParTimes(const std::vector<ParTime>& pars) override;

private:
    // Throws WouldWait where the read may not wait and would.
    void MayRead() const;
    Outcome BoardChanged(Outcome outcome, int boardId);
    void Tell(const StoreChange& change);

    Store& inner;
    std::vector<StoreListener*> listeners;
};

}  // namespace server

/*
 * Wraps another store, passing calls on to it and telling the listeners about writes that alter
 * what can be read. Listed reads go through MayRead first, which stops them on a thread that may
 * not wait. Writes reach the inner store first and are reported only after it returns, so a write
 * that throws is never announced. Board writes share BoardChanged, while ranking writes build
 * their own change.
 */
#include "storage/WatchedStore.h"

#include "storage/NoWait.h"

namespace server {

// Both conditions are needed: over SQLite the inner store's reads do not wait, so they pass even
// inside a NoWaitScope.
void WatchedStore::MayRead() const {
    if (NoWaitScope::Active() && inner.ReadsWait()) throw WouldWait{};
}

// Calls the listeners one after another on the writing thread, in the order they were added, so a
// slow listener delays the answer to the write.
void WatchedStore::Tell(const StoreChange& change) {
    for (StoreListener* listener : listeners) listener->Changed(change);
}

// Tells of the board only when the write was done, and hands the outcome back so that callers can
// return it directly.
Outcome WatchedStore::BoardChanged(Outcome outcome, int boardId) {
    if (outcome == Outcome::Done) {
        StoreChange change;
        change.what = StoreChange::What::Board;
        change.boardId = boardId;
        Tell(change);
    }
    return outcome;
}

int WatchedStore::NewBoard(const std::string& uid, std::int64_t now) {
    const int id = inner.NewBoard(uid, now);
    // The inner call yields an id and no outcome, so Done is passed in. An empty board given out
    // again is announced too, which costs listeners a needless refresh at most.
    BoardChanged(Outcome::Done, id);
    return id;
}

std::optional<int> WatchedStore::EmptyBoardOf(const std::string& uid, std::int64_t now) {
    MayRead();
    return inner.EmptyBoardOf(uid, now);
}

std::optional<BoardRecord> WatchedStore::Board(int boardId) {
    MayRead();
    return inner.Board(boardId);
}

std::vector<ElementRecord> WatchedStore::Elements(int boardId) {
    MayRead();
    return inner.Elements(boardId);
}

// An open save changes nothing that is read until it is committed.
Outcome WatchedStore::OpenSave(int boardId, const std::string& uid, std::int64_t now) {
    return inner.OpenSave(boardId, uid, now);
}

Outcome WatchedStore::AddToSave(int boardId, const std::string& uid, const ElementRecord& element,
                                std::int64_t now) {
    // Silent for the same reason as OpenSave: readers see the elements only once CommitSave
    // reports the board.
    return inner.AddToSave(boardId, uid, element, now);
}

Outcome WatchedStore::CommitSave(int boardId, const std::string& uid, int diamondsToComplete,
                                 std::int64_t now) {
    return BoardChanged(inner.CommitSave(boardId, uid, diamondsToComplete, now), boardId);
}

// A successful delete sends two changes. Deleting board 12 first reports the PlayerLevelTime list
// of level 12, with an empty uid because the whole list went, and then board 12 itself.
Outcome WatchedStore::DeleteBoard(int boardId, const std::string& uid) {
    const Outcome outcome = inner.DeleteBoard(boardId, uid);
    if (outcome == Outcome::Done) {
        // The board's own ranking goes with it.
        StoreChange scores;
        scores.what = StoreChange::What::Scores;
        scores.ranking = Ranking::PlayerLevelTime;
        scores.level = boardId;
        Tell(scores);
    }
    return BoardChanged(outcome, boardId);
}

Outcome WatchedStore::Publish(int boardId, const std::string& uid, std::int64_t now) {
    return BoardChanged(inner.Publish(boardId, uid, now), boardId);
}

Outcome WatchedStore::MarkTested(int boardId, const std::string& uid) {
    return BoardChanged(inner.MarkTested(boardId, uid), boardId);
}

std::vector<BoardRecord> WatchedStore::BoardsOf(const std::string& uid, BoardOrder order) {
    MayRead();
    return inner.BoardsOf(uid, order);
}

std::vector<BoardRecord> WatchedStore::PublishedBoards(BoardOrder order, int onlyId) {
    MayRead();
    return inner.PublishedBoards(order, onlyId);
}

Outcome WatchedStore::Rate(int boardId, const std::string& uid, int rating) {
    // A rating is announced as a board change because the average is part of the board's record,
    // as the finished count is.
    return BoardChanged(inner.Rate(boardId, uid, rating), boardId);
}

Outcome WatchedStore::CountFinished(int boardId, const std::string& uid) {
    return BoardChanged(inner.CountFinished(boardId, uid), boardId);
}

Outcome WatchedStore::Submit(Ranking ranking, int level, const std::string& uid,
                             const std::string& name, double value, std::int64_t nowMicros) {
    const Outcome outcome = inner.Submit(ranking, level, uid, name, value, nowMicros);
    if (outcome == Outcome::Done) {
        StoreChange change;
        change.what = StoreChange::What::Scores;
        change.ranking = ranking;
        change.level = level;
        change.uid = uid;
        // The new name travels along because a submit renames the player on all of their rows, not
        // just in this ranking.
        change.name = name;
        Tell(change);
    }
    return outcome;
}

std::vector<RankedRow> WatchedStore::Around(Ranking ranking, int level, const std::string& uid,
                                            int reach) {
    MayRead();
    return inner.Around(ranking, level, uid, reach);
}

std::vector<RankedRow> WatchedStore::Top(Ranking ranking, int level, int count) {
    MayRead();
    return inner.Top(ranking, level, count);
}

std::vector<double> WatchedStore::BetterTimes(int level, const std::string& uid, double time,
                                              int count) {
    MayRead();
    return inner.BetterTimes(level, uid, time, count);
}

std::int64_t WatchedStore::TakeWrite(const std::string& address, int kind, int perHour,
                                     std::int64_t nowMicros) {
    // Allowances are not among the things listeners are told of. The call also skips MayRead, so
    // callers must not count on WouldWait here.
    return inner.TakeWrite(address, kind, perHour, nowMicros);
}

void WatchedStore::SetParTimes(const std::vector<ParTime>& pars) {
    inner.SetParTimes(pars);
    StoreChange change;
    // Par times can touch many levels at once, so no ranking or level is filled in.
    change.what = StoreChange::What::AllScores;
    Tell(change);
}

}  // namespace server

#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/services/PreferencesStore.h"
#include "platform/services/XdgFolders.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences kept in an SQLite file (WAL journal). Every entry is cached in memory; changes are
// written together in one transaction at Commit() and when the store is destroyed, each under
// its key's rule against what the file holds then, so several processes may share one file. A
// file that is busy is waited for; a damaged one is moved aside and replaced by a fresh one, so
// it never stops the game. A healthy file that cannot be written (a full disk, a read-only file)
// stays where it is: its entries are read and the run goes on without saving. If not even that
// works the store keeps working in memory.
class SqlitePreferencesStore : public PreferencesStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    // How long opening, and the last write when the store closes, wait for another process.
    static constexpr int kOpenTimeoutMs = 5000;

    explicit SqlitePreferencesStore(const std::string& filePath,
                                    int openTimeoutMs = kOpenTimeoutMs);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool Commit() override;

    // False when the store could not use its file and keeps the entries of this run in memory.
    bool IsPersistent() const { return db != nullptr; }
    // Why the file could not be used; empty while it is.
    const std::string& FailureReason() const { return failureReason; }
    // Why the last commit failed; empty after one that saved everything.
    const std::string& SaveError() const { return saveError; }
    // A failed save is logged once per outage unless the owner reports it itself.
    void ReportSaveFailures(bool report) { reportSaveFailures = report; }

protected:
    const PreferenceValue* Find(const std::string& key) const override;
    void Store(const std::string& key, PreferenceValue value, StoredRule rule) override;

private:
    enum class OpenOutcome {
        Opened,
        Locked,       // another process holds the file
        Damaged,      // the file fails its checks: it is no store of ours, or it is corrupt
        Unavailable,  // the storage beneath cannot open or write it; the file may be healthy
    };
    // Opens the file, checks its schema and loads every entry; `reason` says why it failed.
    OpenOutcome Open(std::string& reason);
    // Reads the entries of a file that cannot be written; false when it cannot be read either.
    bool LoadReadOnly();
    void Close();
    bool MoveAside(const std::string& reason);
    // Writes every pending change in one transaction; returns the error text, or "" on success.
    std::string WritePending();

    // The stored value of one key, read inside the write transaction.
    std::optional<PreferenceValue> StoredValue(const std::string& key);

    std::string path;
    int openTimeoutMs;
    std::string failureReason;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* selectOne = nullptr;
    std::map<std::string, PreferenceValue> cache;
    std::map<std::string, StoredRule> pending;
    std::string saveError;
    bool reportSaveFailures = true;
    bool commitFailureReported = false;
};

}  // namespace engine

#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/services/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences kept in an SQLite file (WAL journal). Every entry is cached in memory; changes are
// written together in one transaction at Commit() and when the store is destroyed. A file that
// cannot be used is moved aside and replaced by a fresh one, so a damaged file never stops the
// game; if even a fresh file cannot be made the store keeps working in memory.
class SqlitePreferencesStore : public PreferencesStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit SqlitePreferencesStore(const std::string& filePath);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    void Commit() override;

protected:
    const PreferenceValue* Find(const std::string& key) const override;
    void Store(const std::string& key, PreferenceValue value) override;

private:
    // Opens the file, checks its schema and loads every entry. Returns the reason on failure;
    // `locked` tells a file that another process holds from a damaged one.
    std::string Open(bool& locked);
    void Close();
    bool MoveAside(const std::string& reason);
    // Writes every pending change in one transaction; returns the error text, or "" on success.
    std::string WritePending();

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::map<std::string, PreferenceValue> cache;
    std::set<std::string> pending;
    bool commitFailureReported = false;
};

// The folder for the player's saved data: $XDG_DATA_HOME/krumbel, else ~/.local/share/krumbel.
std::string DefaultDataDir();

}  // namespace engine

#include "platform/services/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The per-frame commit waits long enough to ride out another process's short write, short
// enough not to stall a frame; what it could not write stays pending for the next frame.
constexpr int kFrameCommitTimeoutMs = 250;
// Pause between two tries to open a file that another process holds.
constexpr int kOpenRetryMs = 10;

// The value column has no declared type, so SQLite keeps each value's own storage class and an
// int 5 and a float 5.0 stay different entries. Several processes may create it at once on a
// fresh file, so creating it is idempotent.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kSelectOne = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Runs a statement without parameters; `firstColumn` receives the first row's first column.
int Run(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && firstColumn != nullptr) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *firstColumn = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsLockError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Errors of the storage beneath the file (a full disk, a failing or read-only device, a place
// that cannot be opened): they say nothing about the file's health.
bool IsStorageError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_NOLFS:
            return true;
        default:
            return false;
    }
}

// The path as an SQLite URI naming the file read-only and unchanging ('%', '?' and '#' escaped).
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

std::optional<PreferenceValue> ReadValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PreferenceValue(int(v));
        }
        case SQLITE_FLOAT:
            return PreferenceValue(float(sqlite3_column_double(stmt, column)));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return PreferenceValue(std::string(text, size_t(sqlite3_column_bytes(stmt, column))));
        }
        default:
            return std::nullopt;
    }
}

// Reads every entry of the prefs table into `cache`. Returns an SQLite code, with `what` naming
// the step that failed.
int LoadEntries(sqlite3* db, std::map<std::string, PreferenceValue>& cache, std::string& what) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        what = "schema";
        return rc;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        std::optional<PreferenceValue> value = ReadValue(select, 1);
        // Rows this store never writes (a null key, a blob, a huge integer) are skipped.
        if (key != nullptr && value) cache[reinterpret_cast<const char*>(key)] = std::move(*value);
    }
    sqlite3_finalize(select);
    what = "read";
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindValue(sqlite3_stmt* stmt, int index, const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, index, *i);
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, index, *f);
    const std::string& s = std::get<std::string>(value);
    return sqlite3_bind_text(stmt, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

template <typename T>
bool StoredIsBetterAs(const PreferenceValue& stored, const PreferenceValue& value,
                      StoredRule rule) {
    const T* s = std::get_if<T>(&stored);
    const T* v = std::get_if<T>(&value);
    // A stored entry of another type reads as the default, which never beats a written value.
    if (s == nullptr || v == nullptr) return false;
    if (rule == StoredRule::KeepHigher) return *s > *v;
    return *s != T(0) && *s < *v;
}

// Whether the stored value wins over the written one under the key's rule.
bool StoredIsBetter(const PreferenceValue& stored, const PreferenceValue& value, StoredRule rule) {
    if (rule == StoredRule::Replace) return false;
    if (rule == StoredRule::KeepStored) return true;
    return std::holds_alternative<int>(value) ? StoredIsBetterAs<int>(stored, value, rule)
                                              : StoredIsBetterAs<float>(stored, value, rule);
}

// A name beside the unusable file that no earlier move has taken.
fs::path AsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::path candidate = base;
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(const std::string& filePath, int openTimeoutMs)
    : path(filePath), openTimeoutMs(openTimeoutMs) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string reason;
    OpenOutcome outcome = Open(reason);
    // SQLite does not wait on every lock (switching a fresh file to WAL gives up at once when
    // another process holds it), so a busy open is tried again until the wait is over.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(openTimeoutMs);
    while (outcome == OpenOutcome::Locked && std::chrono::steady_clock::now() < deadline) {
        Close();
        sqlite3_sleep(kOpenRetryMs);
        outcome = Open(reason);
    }
    if (outcome == OpenOutcome::Opened) return;
    Close();
    // Only a file that proves damaged is replaced. One that another process holds, or that the
    // storage beneath cannot write (a full disk, a read-only file), is healthy: it stays.
    if (outcome == OpenOutcome::Damaged && fs::exists(fs::symlink_status(path, ec)) &&
        MoveAside(reason)) {
        outcome = Open(reason);
        if (outcome == OpenOutcome::Opened) return;
        Close();
    }
    failureReason = reason;
    if (outcome == OpenOutcome::Unavailable && LoadReadOnly()) {
        Log::Error("preferences: cannot save to " + path + " (" + reason +
                   "); the progress of this run will not be kept");
        return;
    }
    Log::Error("preferences: cannot use " + path + " (" + reason +
               "); settings are kept for this run only");
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    // The last write has no next frame to try again in, so it may wait as long as opening.
    if (db != nullptr) sqlite3_busy_timeout(db, openTimeoutMs);
    Commit();
    Close();
}

SqlitePreferencesStore::OpenOutcome SqlitePreferencesStore::Open(std::string& reason) {
    auto failure = [&](int rc, const std::string& what) {
        reason = what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        if (IsLockError(rc)) return OpenOutcome::Locked;
        return IsStorageError(rc) ? OpenOutcome::Unavailable : OpenOutcome::Damaged;
    };
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        reason = "a folder is in its place";
        return OpenOutcome::Damaged;
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "open");
    // SQLite falls back to reading a file it may not write, and would fail every save.
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        return OpenOutcome::Unavailable;
    }
    sqlite3_busy_timeout(db, openTimeoutMs);

    // WAL lets the per-frame commits append instead of rewriting pages; a file system that cannot
    // do WAL leaves the old journal mode, which still works.
    if ((rc = Run(db, "PRAGMA journal_mode = WAL")) != SQLITE_OK) return failure(rc, "journal");
    if ((rc = Run(db, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return failure(rc, "sync");
    std::string check;
    if ((rc = Run(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failure(rc, "check");
    if (check != "ok") {
        reason = "check: " + check;
        return OpenOutcome::Damaged;
    }

    std::string objects;
    if ((rc = Run(db, "SELECT count(*) FROM sqlite_master", &objects)) != SQLITE_OK)
        return failure(rc, "schema");
    if (objects == "0" && (rc = Run(db, kCreateTable)) != SQLITE_OK) return failure(rc, "create");
    if (std::string what; (rc = LoadEntries(db, cache, what)) != SQLITE_OK)
        return failure(rc, what);

    if ((rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(db, kSelectOne, -1, &selectOne, nullptr)) != SQLITE_OK)
        return failure(rc, "schema");
    sqlite3_busy_timeout(db, kFrameCommitTimeoutMs);
    return OpenOutcome::Opened;
}

bool SqlitePreferencesStore::LoadReadOnly() {
    // A file in WAL mode is read through its shared-memory index, which a full disk may not let
    // SQLite make; then the file is read as it stands, without the index.
    const struct {
        std::string name;
        int flags;
    } readers[] = {{path, SQLITE_OPEN_READONLY},
                   {ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
    for (const auto& [name, flags] : readers) {
        sqlite3* reader = nullptr;
        std::string what;
        const bool loaded = sqlite3_open_v2(name.c_str(), &reader, flags, nullptr) == SQLITE_OK &&
                            LoadEntries(reader, cache, what) == SQLITE_OK;
        sqlite3_close_v2(reader);
        if (loaded) return true;
        cache.clear();
    }
    return false;
}

void SqlitePreferencesStore::Close() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    sqlite3_finalize(selectOne);
    selectOne = nullptr;
    sqlite3_close_v2(db);
    db = nullptr;
    cache.clear();
    pending.clear();
}

bool SqlitePreferencesStore::MoveAside(const std::string& reason) {
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("preferences: " + path + " is unusable (" + reason +
                   ") and could not be moved aside: " + ec.message());
        return false;
    }
    // The journals belong to the old file; left here they would be replayed into the new one.
    std::error_code ignored;
    fs::rename(path + "-wal", aside.string() + "-wal", ignored);
    fs::rename(path + "-journal", aside.string() + "-journal", ignored);
    fs::remove(path + "-shm", ignored);
    Log::Warning("preferences: " + path + " is unusable (" + reason + "); moved to " +
                 aside.string() + " and started afresh");
    return true;
}

const PreferenceValue* SqlitePreferencesStore::Find(const std::string& key) const {
    auto it = cache.find(key);
    return it != cache.end() ? &it->second : nullptr;
}

void SqlitePreferencesStore::Store(const std::string& key, PreferenceValue value, StoredRule rule) {
    cache[key] = std::move(value);
    if (db != nullptr) pending[key] = rule;
}

std::optional<PreferenceValue> SqlitePreferencesStore::StoredValue(const std::string& key) {
    std::optional<PreferenceValue> value;
    if (sqlite3_bind_text(selectOne, 1, key.data(), int(key.size()), SQLITE_TRANSIENT) ==
            SQLITE_OK &&
        sqlite3_step(selectOne) == SQLITE_ROW)
        value = ReadValue(selectOne, 0);
    sqlite3_reset(selectOne);
    sqlite3_clear_bindings(selectOne);
    return value;
}

std::string SqlitePreferencesStore::WritePending() {
    // The error text is taken before the rollback, which would replace it.
    auto rollBack = [this] {
        std::string error = sqlite3_errmsg(db);
        Run(db, "ROLLBACK");
        return error;
    };
    if (Run(db, "BEGIN IMMEDIATE") != SQLITE_OK) return sqlite3_errmsg(db);
    // Stored values that another process made better since this store read them; they stay in
    // the file and become this store's values once the transaction holds.
    std::map<std::string, PreferenceValue> kept;
    for (const auto& [key, rule] : pending) {
        const PreferenceValue& value = cache.at(key);
        if (rule != StoredRule::Replace) {
            std::optional<PreferenceValue> stored = StoredValue(key);
            if (stored && StoredIsBetter(*stored, value, rule)) {
                kept.emplace(key, std::move(*stored));
                continue;
            }
        }
        const bool written = sqlite3_bind_text(upsert, 1, key.data(), int(key.size()),
                                               SQLITE_TRANSIENT) == SQLITE_OK &&
                             BindValue(upsert, 2, value) == SQLITE_OK &&
                             sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (!written) return rollBack();
    }
    if (Run(db, "COMMIT") != SQLITE_OK) return rollBack();
    for (auto& [key, value] : kept) cache[key] = std::move(value);
    return "";
}

bool SqlitePreferencesStore::Commit() {
    if (db == nullptr || pending.empty()) return true;
    saveError = WritePending();
    if (saveError.empty()) {
        pending.clear();
        commitFailureReported = false;
        return true;
    }
    // The changes stay pending and are tried again at the next commit; one report per outage.
    if (reportSaveFailures && !commitFailureReported)
        Log::Warning("preferences: saving to " + path + " failed: " + saveError);
    commitFailureReported = true;
    return false;
}

}  // namespace engine

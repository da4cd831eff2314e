/*
 * Runs transactions against an SQLite file over a pool of connections. Transaction borrows a
 * connection, begins, hands it to the body as its session, then commits or rolls back and returns
 * it to the pool whatever happened. Each connection keeps the statements it has prepared, so a
 * query text is parsed once per connection. Connections are opened without SQLite's own mutex, so
 * one must be used by a single thread at a time; handing them out as unique pointers keeps it so.
 */
#include "storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "storage/ConnectionPool.h"

namespace server {
namespace {

// Writers wait for each other this long before a request fails.
constexpr int kBusyTimeoutMs = 5000;
// A connection for every serving thread (the I/O threads that answer reads and the workers), so
// that none waits for another to hand one back.
constexpr std::size_t kMaxConnections = 64;

// One open handle with its statement cache. Failures of opening, running and querying come out as
// std::runtime_error carrying SQLite's message.
class SqliteConnection : public SqlSession {
public:
    explicit SqliteConnection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // SQLite usually leaves a handle even when opening fails, and it holds the message.
            // The text is copied before the close, which the constructor must do itself because no
            // destructor runs after it throws.
            std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
            sqlite3_close(handle);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        // NORMAL keeps every committed transaction through a crash of the process; only a
        // power cut can lose the last ones.
        Run("PRAGMA journal_mode = WAL");
        // This setting belongs to the connection and not to the file, so each new connection sets
        // it again.
        Run("PRAGMA synchronous = NORMAL");
    }

    ~SqliteConnection() override {
        // Statements go first, because sqlite3_close refuses to close a handle that still has
        // unfinalized ones.
        for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    void Run(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error("sqlite: " + text);
        }
    }

    // Binds the parameters to a cached statement, steps through it and copies every row out, so
    // the result stays valid after the statement is reused.
    std::vector<SqlRow> Query(const std::string& sql,
                              const std::vector<SqlValue>& params) override {
        sqlite3_stmt* statement = Prepared(sql);
        sqlite3_reset(statement);
        // A reset keeps the old bindings. Clearing them makes a parameter that this call does not
        // supply NULL instead of the value from an earlier call.
        sqlite3_clear_bindings(statement);
        for (std::size_t i = 0; i < params.size(); ++i) {
            // Parameters are found by name: params[0] is $1, params[1] is $2. One value thus
            // serves every place where its name appears.
            const std::string name = "$" + std::to_string(i + 1);
            const int index = sqlite3_bind_parameter_index(statement, name.c_str());
            // The SQL does not mention this parameter, so its value is passed over.
            if (index == 0) continue;
            const SqlValue& p = params[i];
            if (auto* v = std::get_if<std::int64_t>(&p)) {
                sqlite3_bind_int64(statement, index, *v);
            } else if (auto* d = std::get_if<double>(&p)) {
                sqlite3_bind_double(statement, index, *d);
            } else if (auto* s = std::get_if<std::string>(&p)) {
                sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(statement, index);
            }
        }
        std::vector<SqlRow> rows;
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                // Copied before the reset, as a later SQLite call may overwrite the message
                // buffer.
                std::string message = sqlite3_errmsg(handle);
                sqlite3_reset(statement);
                throw std::runtime_error("sqlite: " + message);
            }
            const int columns = sqlite3_column_count(statement);
            std::vector<SqlValue> values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                    case SQLITE_INTEGER:
                        values.emplace_back(std::int64_t{sqlite3_column_int64(statement, c)});
                        break;
                    case SQLITE_FLOAT:
                        values.emplace_back(sqlite3_column_double(statement, c));
                        break;
                    case SQLITE_NULL:
                        values.emplace_back(std::monostate{});
                        break;
                    default: {
                        // Text and blobs end up here. The pointer is fetched before the byte
                        // count, so that the count describes the converted text, and zero bytes
                        // inside it are kept.
                        const auto* text = sqlite3_column_text(statement, c);
                        values.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                                        sqlite3_column_bytes(statement, c)));
                    }
                }
            }
            rows.emplace_back(std::move(values));
        }
        sqlite3_reset(statement);
        return rows;
    }

private:
    // Looks the statement up by its exact SQL text and prepares it the first time. Nothing is
    // evicted before the connection closes, so values belong in parameters; building them into the
    // text would grow the cache with each new value.
    sqlite3_stmt* Prepared(const std::string& sql) {
        auto found = statements.find(sql);
        if (found != statements.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(handle, sql.c_str(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(handle));
        }
        statements.emplace(sql, statement);
        return statement;
    }

    sqlite3* handle = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

class SqliteDatabase : public SqlDatabase {
public:
    // Every connection to ":memory:" would open a separate empty database, so that path gets a
    // pool of one.
    explicit SqliteDatabase(const std::string& path)
        : pool(path == ":memory:" ? 1 : kMaxConnections,
               [path] { return std::make_unique<SqliteConnection>(path); }) {}

    void Transaction(bool writes, const std::function<void(SqlSession&)>& body) override {
        std::unique_ptr<SqliteConnection> connection = pool.Acquire();
        try {
            // A writer takes the write lock up front, so two writers never deadlock upgrading.
            connection->Run(writes ? "BEGIN IMMEDIATE" : "BEGIN");
            // COMMIT is inside this block, so a failed commit is rolled back as well. The outer
            // handler returns the connection even if ROLLBACK itself throws.
            try {
                body(*connection);
                connection->Run("COMMIT");
            } catch (...) {
                connection->Run("ROLLBACK");
                throw;
            }
        } catch (...) {
            pool.Release(std::move(connection));
            throw;
        }
        pool.Release(std::move(connection));
    }

    // AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one.
    std::string AutoIdColumn() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
    std::string SchemaLockStatement() const override { return {}; }
    // In WAL mode readers take no lock that a writer holds.
    bool ReadsWait() const override { return false; }

private:
    ConnectionPool<SqliteConnection> pool;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::string& path) {
    return std::make_unique<SqliteDatabase>(path);
}

}  // namespace server

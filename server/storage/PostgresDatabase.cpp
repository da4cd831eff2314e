/*
 * Runs transactions against PostgreSQL through libpqxx. A transaction borrows a pooled connection,
 * hands the body a session to query through, and commits once the body returns; if the body
 * throws, the pqxx transaction is destroyed uncommitted and so rolled back. Prepared statements
 * belong to one connection, so a session needs the same connection its transaction runs on.
 * Parameters and column values both travel as text.
 */
#include "storage/PostgresDatabase.h"

#include <charconv>
#include <pqxx/pqxx>
#include <unordered_map>
#include <vector>

#include "storage/ConnectionPool.h"

namespace server {
namespace {

// Enough for every serving thread to hold one; PostgreSQL's own default allows 100.
constexpr std::size_t kMaxConnections = 32;

// The server reads each text as the type its place in the statement calls for, so the integer 7
// goes out as "7" and the double 0.1 as "0.1".
std::string ParamText(const SqlValue& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) {
        // The shortest text that reads back as the same double.
        char buffer[64];
        // The shortest form of a double takes at most 24 characters, so the buffer always holds
        // it.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, end);
    }
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

class PostgresConnection {
public:
    explicit PostgresConnection(const std::string& uri) : connection(uri) {}

    // Statements are prepared once per connection, on first use.
    const std::string& StatementName(const std::string& sql) {
        // The whole statement text is the key. Values must stay in the parameters, since a text
        // that changed with each value would add another prepared statement every time.
        auto found = names.find(sql);
        if (found != names.end()) return found->second;
        std::string name = "s" + std::to_string(names.size() + 1);
        connection.prepare(name, sql);
        // The name is recorded only after prepare succeeds, so a rejected statement is prepared
        // again on its next use.
        return names.emplace(sql, std::move(name)).first->second;
    }

    pqxx::connection connection;

private:
    std::unordered_map<std::string, std::string> names;
};

class PostgresSession : public SqlSession {
public:
    // Holds references only: both the connection and the transaction must outlive the session.
    PostgresSession(PostgresConnection& connection, pqxx::transaction_base& transaction)
        : connection(connection), transaction(transaction) {}

    std::vector<SqlRow> Query(const std::string& sql,
                              const std::vector<SqlValue>& params) override {
        std::vector<std::string> texts;
        texts.reserve(params.size());
        for (const SqlValue& p : params) texts.push_back(ParamText(p));
        pqxx::result result = transaction.exec_prepared(connection.StatementName(sql),
                                                        pqxx::prepare::make_dynamic_params(texts));
        std::vector<SqlRow> rows;
        rows.reserve(result.size());
        for (const auto& row : result) {
            std::vector<SqlValue> values;
            values.reserve(row.size());
            for (const auto& field : row) {
                if (field.is_null()) {
                    values.emplace_back(std::monostate{});
                } else {
                    // Numbers stay text here too, and turn into numbers only when the caller asks
                    // the row for Int or Real.
                    values.emplace_back(std::string(field.c_str(), field.size()));
                }
            }
            rows.emplace_back(std::move(values));
        }
        return rows;
    }

private:
    PostgresConnection& connection;
    pqxx::transaction_base& transaction;
};

class PostgresDatabase : public SqlDatabase {
public:
    // The factory keeps its own copy of the URI because the pool calls it after the constructor's
    // argument may be gone.
    explicit PostgresDatabase(const std::string& uri)
        : pool(kMaxConnections, [uri] { return std::make_unique<PostgresConnection>(uri); }) {}

    void Transaction(bool writes, const std::function<void(SqlSession&)>& body) override {
        std::unique_ptr<PostgresConnection> connection = pool.Acquire();
        try {
            if (writes) {
                pqxx::work transaction(connection->connection);
                PostgresSession session(*connection, transaction);
                body(session);
                // The transaction's scope closes before the connection is released, so the next
                // borrower never meets one still open.
                transaction.commit();
            } else {
                pqxx::read_transaction transaction(connection->connection);
                PostgresSession session(*connection, transaction);
                body(session);
                transaction.commit();
            }
        } catch (const pqxx::broken_connection&) {
            // A lost connection is not returned; the next transaction opens a fresh one.
            pool.Forget();
            throw;
        } catch (...) {
            pool.Release(std::move(connection));
            throw;
        }
        pool.Release(std::move(connection));
    }

    std::string AutoIdColumn() const override { return "SERIAL PRIMARY KEY"; }
    bool ReadsWait() const override { return true; }
    // The lock lasts until the transaction ends, by commit or rollback, so nothing has to release
    // it.
    std::string SchemaLockStatement() const override {
        // Any fixed number; it only has to be the same in every server process.
        return "SELECT pg_advisory_xact_lock(704211)";
    }

private:
    ConnectionPool<PostgresConnection> pool;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& uri) {
    return std::make_unique<PostgresDatabase>(uri);
}

}  // namespace server

#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace server {

// A bound parameter or a column value.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

class SqlRow {
public:
    explicit SqlRow(std::vector<SqlValue> values) : values(std::move(values)) {}
    std::int64_t Int(std::size_t column) const;
    double Real(std::size_t column) const;
    std::string Text(std::size_t column) const;

private:
    std::vector<SqlValue> values;
};

// One transaction on one connection. Statements use $1, $2, ... for their parameters, which
// both back ends understand; values never become part of the statement text.
class SqlSession {
public:
    virtual ~SqlSession() = default;
    virtual std::vector<SqlRow> Query(const std::string& sql,
                                      const std::vector<SqlValue>& params) = 0;
    std::vector<SqlRow> Query(const std::string& sql, std::initializer_list<SqlValue> params) {
        return Query(sql, std::vector<SqlValue>(params));
    }
};

// A pool of connections to one database. Errors are thrown as std::runtime_error, and a
// transaction whose body throws is rolled back.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    virtual void Transaction(bool writes, const std::function<void(SqlSession&)>& body) = 0;
    // Where the dialects part: the column type of a generated integer key, and a statement
    // that keeps two processes from creating the tables at once (empty when not needed).
    virtual std::string AutoIdColumn() const = 0;
    virtual std::string SchemaLockStatement() const = 0;
    // Whether a reading transaction waits on anything but the local disk (see Store).
    virtual bool ReadsWait() const = 0;
};

}  // namespace server

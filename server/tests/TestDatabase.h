#pragma once
#include <string>

namespace server::testing {

// The back ends every storage and endpoint test runs on.
inline const char* const kBackends[] = {"sqlite", "postgresql"};

// A fresh, empty database of the back end, dropped again on destruction. PostgreSQL needs
// KRUMBEL_TEST_POSTGRES (a server URI ending in "/", as scripts/test.sh sets it); without it
// Available() is false and the test skips.
class TestDatabase {
public:
    explicit TestDatabase(const std::string& backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool Available() const { return !url.empty(); }
    // "sqlite:PATH" or "postgresql://.../NAME".
    const std::string& Url() const { return url; }
    // The path of the SQLite file (empty for PostgreSQL).
    const std::string& File() const { return file; }

private:
    std::string url;
    std::string file;
    std::string folder;
    std::string postgresAdmin;
    std::string postgresName;
};

}  // namespace server::testing

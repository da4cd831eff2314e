/*
 * Creates a separate database for each object and removes it in the destructor. SQLite gets a file
 * in a temporary folder of its own; PostgreSQL gets a new database made through an administrative
 * connection. An empty url marks the back end as unavailable.
 */
#include "TestDatabase.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <pqxx/pqxx>

namespace server::testing {
namespace {

// The process id separates test runs going on at once, the counter the databases within one
// process.
std::string UniqueSuffix() {
    static std::atomic<int> counter{0};
    return std::to_string(getpid()) + "_" + std::to_string(counter++);
}

}  // namespace

TestDatabase::TestDatabase(const std::string& backend) {
    if (backend == "sqlite") {
        folder = (std::filesystem::temp_directory_path() / ("krumbel_server_" + UniqueSuffix()))
                     .string();
        std::filesystem::create_directories(folder);
        file = folder + "/server.db";
        url = "sqlite:" + file;
        return;
    }
    const char* admin = std::getenv("KRUMBEL_TEST_POSTGRES");
    if (!admin || !*admin) return;
    postgresAdmin = std::string(admin) + "postgres";
    postgresName = "krumbel_test_" + UniqueSuffix();
    pqxx::connection connection(postgresAdmin);
    // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block.
    pqxx::nontransaction work(connection);
    work.exec("CREATE DATABASE " + work.quote_name(postgresName));
    url = std::string(admin) + postgresName;
}

TestDatabase::~TestDatabase() {
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    if (!postgresName.empty()) {
        try {
            pqxx::connection connection(postgresAdmin);
            pqxx::nontransaction work(connection);
            // FORCE ends sessions still connected, which would otherwise block the drop.
            work.exec("DROP DATABASE IF EXISTS " + work.quote_name(postgresName) + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The throw-away cluster goes with the test run anyway.
        }
    }
}

}  // namespace server::testing

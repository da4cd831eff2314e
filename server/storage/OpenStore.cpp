/*
 * Picks the database behind a store from the URL's prefix and wraps it in SqlStore, so callers see
 * the same Store for both kinds. Exceptions thrown while opening end here as an error text and a
 * null result.
 */
#include "storage/OpenStore.h"

#include <exception>

#include "storage/PostgresDatabase.h"
#include "storage/SqlStore.h"
#include "storage/SqliteDatabase.h"

namespace server {

std::unique_ptr<Store> OpenStore(const std::string& url, std::string& error) {
    try {
        if (url.starts_with("sqlite:")) {
            // Drops the 7 characters of "sqlite:", so "sqlite::memory:" leaves ":memory:".
            const std::string path = url.substr(7);
            if (path.empty()) {
                error = "sqlite: needs a file path, as in sqlite:/var/lib/krumbel/server.db";
                return nullptr;
            }
            return std::make_unique<SqlStore>(OpenSqliteDatabase(path));
        }
        if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
            return std::make_unique<SqlStore>(OpenPostgresDatabase(url));
        }
        error = "the database must be sqlite:PATH or postgresql://...";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace server

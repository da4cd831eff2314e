#pragma once
#include <memory>
#include <string>

#include "storage/SqlDatabase.h"

namespace server {

// One database file in WAL mode, so readers never wait for the writer. ":memory:" gives a
// private database on a single connection (for the fuzzer and quick tests).
std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::string& path);

}  // namespace server

#pragma once
#include <memory>
#include <string>

#include "storage/SqlDatabase.h"

namespace server {

// A PostgreSQL database reached by a libpq connection URI ("postgresql://user@host/db").
// Several server processes may share one.
std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& uri);

}  // namespace server

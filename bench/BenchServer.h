#pragma once
#include <memory>
#include <string>

#include "server/Server.h"

namespace bench {

// The game's own server on 127.0.0.1 with a fresh SQLite database in a folder of its own, no
// write limits and no log, and the online base URL pointing at it; all removed again at the end.
class BenchServer {
public:
    BenchServer();
    ~BenchServer();
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    // Empty once it serves; the reason otherwise.
    const std::string& Error() const { return error_; }

private:
    std::string folder_;
    std::unique_ptr<server::Server> server_;
    std::string error_;
};

}  // namespace bench

#pragma once
#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Server.h"
#include "TestDatabase.h"

namespace server::testing {

// A real server on 127.0.0.1 at a free port with a fresh database, and a client for it.
class RunningServer {
public:
    // The options' database, base and log are the fixture's own.
    explicit RunningServer(const std::string& backend, ServerOptions options = {});
    bool Available() const { return database.Available(); }

    httplib::Result Get(const std::string& fileAndQuery, const httplib::Headers& headers = {});
    httplib::Result Post(const std::string& file, const std::string& form,
                         const httplib::Headers& headers = {});
    // The answer body of a request that must succeed.
    std::string GetOk(const std::string& fileAndQuery);
    std::string PostOk(const std::string& file, const std::string& form);

    std::vector<std::string> LogLines();
    const std::string& Base() const { return base; }
    int Port() const { return server ? server->Port() : 0; }

private:
    TestDatabase database;
    std::string base = "/krumbel/";
    std::mutex logMutex;
    std::vector<std::string> log;
    std::unique_ptr<Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace server::testing

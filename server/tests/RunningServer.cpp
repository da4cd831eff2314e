/*
 * Starts a server inside the test process on a database of its own and sends it requests through
 * one HTTP client. The constructor does all the setup; the Ok calls add a test failure when an
 * answer is missing or is not 200.
 */
#include "RunningServer.h"

#include <gtest/gtest.h>

namespace server::testing {

RunningServer::RunningServer(const std::string& backend, ServerOptions options)
    : database(backend) {
    // Without a database the server and client stay null, so callers check Available() before
    // sending anything.
    if (!database.Available()) return;
    options.db = database.Url();
    options.base = base;
    // The lock lets lines be written while a test reads them. The log and its mutex are declared
    // before the server, so they outlive it.
    options.log = [this](std::string_view line) {
        std::lock_guard lock(logMutex);
        log.emplace_back(line);
    };
    server = std::make_unique<Server>(options);
    std::string error;
    if (!server->Start(error)) {
        ADD_FAILURE() << error;
        return;
    }
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
}

httplib::Result RunningServer::Get(const std::string& fileAndQuery,
                                   const httplib::Headers& headers) {
    // The base ends in a slash, so names are given without one, and an empty name asks for the
    // home page.
    return client->Get((base + fileAndQuery).c_str(), headers);
}

httplib::Result RunningServer::Post(const std::string& file, const std::string& form,
                                    const httplib::Headers& headers) {
    return client->Post((base + file).c_str(), headers, form, "application/x-www-form-urlencoded");
}

std::string RunningServer::GetOk(const std::string& fileAndQuery) {
    auto result = Get(fileAndQuery);
    if (!result) {
        ADD_FAILURE() << fileAndQuery << ": no answer";
        return {};
    }
    EXPECT_EQ(result->status, 200) << fileAndQuery << ": " << result->body;
    return result->body;
}

std::string RunningServer::PostOk(const std::string& file, const std::string& form) {
    auto result = Post(file, form);
    if (!result) {
        ADD_FAILURE() << file << ": no answer";
        return {};
    }
    EXPECT_EQ(result->status, 200) << file << " " << form << ": " << result->body;
    return result->body;
}

std::vector<std::string> RunningServer::LogLines() {
    // Returns a copy made under the lock, so the caller can go through it while more lines arrive.
    std::lock_guard lock(logMutex);
    return log;
}

}  // namespace server::testing

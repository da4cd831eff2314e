#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free port; Port() tells which one after Start().
    int port = 0;
    // The folder the endpoint files live under; starts and ends with "/".
    std::string base = "/krumbel/";
    // "sqlite:PATH" or "postgresql://...".
    std::string db;
    // Receives one line per request; empty writes the lines to stderr.
    std::function<void(std::string_view)> log;
};

// The game's HTTP server: opens its database, binds and serves on a thread of its own until
// Stop() or destruction.
class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the database and binds; on failure returns false with a one-line reason.
    bool Start(std::string& error);
    int Port() const;
    // "http://127.0.0.1:PORT/krumbel/".
    std::string BaseUrl() const;
    // Finishes the requests in flight and joins the serving thread; safe to call twice.
    void Stop();

private:
    struct Running;
    ServerOptions options;
    std::unique_ptr<Running> running;
};

}  // namespace server

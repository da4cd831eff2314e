#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/WriteLimits.h"

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free port; Port() tells which one after Start().
    int port = 0;
    // The folder the endpoint files live under; starts and ends with "/".
    std::string base = "/krumbel/";
    // "sqlite:PATH" or "postgresql://...".
    std::string db;
    // The web build's folder (build-web/play), served at "play/" under the base; empty serves
    // no web build.
    std::string webDir;
    // Receives one line per request, from the serving threads; empty writes the lines to stderr.
    std::function<void(std::string_view)> log;
    // Logs only the exchanges that went wrong (a status of 500 or more, or a failure noted), as
    // the game's own server does unless asked to say more.
    bool logFailuresOnly = false;
    // Writes per client address; the game's embedded server, which only its player uses,
    // passes WriteLimits::None().
    WriteLimits limits = WriteLimits::Public();
    // Reverse proxies (nginx on the same machine: "127.0.0.1") whose X-Real-IP header names the
    // client. Writes from anyone else count against the address they come from.
    std::vector<std::string> trustedProxies;
    // Threads that read and write connections, and threads that run requests; 0 picks a number
    // from the machine's cores.
    int ioThreads = 0;
    int workers = 0;
    // Open connections at most; 0 takes it from the process's limit of open files.
    int maxConnections = 0;
    // Deadlines: a connection's wait for its next request; one whole request, head and body,
    // from its first byte; one answer going out.
    int idleTimeoutMs = 5000;
    int requestTimeoutMs = 10000;
    int writeTimeoutMs = 10000;
    // Nine par times per classic level, from its recorded solution, stand in the level's
    // rankings as rivals, so stars mean something to a player alone on the server (the game's
    // embedded one). Without, a start removes the pars an earlier start put in.
    bool parTimes = false;
};

// The game's HTTP server: opens its database, binds and serves on threads of its own until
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
    // Finishes the requests in flight and joins the serving threads; safe to call twice.
    void Stop();

private:
    struct Running;
    ServerOptions options;
    std::unique_ptr<Running> running;
};

}  // namespace server

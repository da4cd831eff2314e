#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "http/Message.h"
#include "http/RequestParser.h"
#include "http/Router.h"

namespace server::http {

struct ServerCore;
class IoLoop;

struct Timeouts {
    // A connection waiting for its next request, nothing of it received yet.
    std::chrono::milliseconds idle{5000};
    // One request, head and body, counted from its first byte: one deadline for the whole,
    // however slowly the bytes come.
    std::chrono::milliseconds request{10000};
    // An answer leaving the server.
    std::chrono::milliseconds write{10000};
};

struct EventServerConfig {
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Threads that read and write connections; each waits on epoll for all of its own.
    int ioThreads = 1;
    // Threads that run the handlers of RunsOn::Worker routes.
    int workers = 4;
    // Open connections at most; at the limit a new one pushes out the longest-waiting one.
    std::size_t maxConnections = 1000;
    Limits limits;
    Timeouts timeouts;
};

// Receives every answered request (a refused one may hold only what was read of it), the answer
// and the milliseconds from the whole request being in to the answer going out.
using ExchangeLog = std::function<void(const Request&, const Response&, double)>;

// An event-driven HTTP/1.1 server: connections live in epoll, so an idle or slow one costs a
// socket and a little memory but no thread. Pipelined requests are answered one at a time, in
// order. Bodies need a Content-Length (no chunking).
class EventServer {
public:
    EventServer(EventServerConfig config, Router router, ExchangeLog log);
    ~EventServer();
    EventServer(const EventServer&) = delete;
    EventServer& operator=(const EventServer&) = delete;

    // Binds and starts the threads; on failure false with a one-line reason.
    bool Start(std::string& error);
    int Port() const { return port; }
    // Stops accepting, lets the requests in flight finish (for a few seconds at most), closes
    // every connection and joins the threads; safe to call twice.
    void Stop();

private:
    std::unique_ptr<ServerCore> core;
    std::vector<std::unique_ptr<IoLoop>> loops;
    std::vector<std::thread> threads;
    int port = 0;
    bool running = false;
};

}  // namespace server::http

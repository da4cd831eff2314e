/*
 * Opens the listening socket and runs the I/O loops and the worker pool, which work on one shared
 * ServerCore. Start binds, builds the loops, starts the workers and then gives each loop its own
 * thread. Stop takes this down in an order that keeps the loops and the core alive while a thread
 * may still use them. Neither takes a lock, so they must not be called at the same time.
 */
#include "http/EventServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "http/IoLoop.h"
#include "http/ServerCore.h"

namespace server::http {
namespace {

// Connections the kernel queues while every loop is busy.
constexpr int kListenBacklog = 1024;

// A listening socket on host:port, or -1 with a reason.
int Listen(const std::string& host, int port, int& boundPort, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        error = "cannot listen on " + host + ":" + service + ": unknown address";
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, kListenBacklog) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        error = "cannot listen on " + host + ":" + service;
        return -1;
    }
    // For port 0 the kernel chooses the port, so the real one is read back from the socket.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    boundPort = bound.ss_family == AF_INET6
                    ? ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port)
                    : ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    return fd;
}

}  // namespace

EventServer::EventServer(EventServerConfig config, Router router, ExchangeLog log)
    : core(std::make_unique<ServerCore>()) {
    core->config = std::move(config);
    core->router = std::move(router);
    core->log = std::move(log);
}

EventServer::~EventServer() {
    Stop();
}

bool EventServer::Start(std::string& error) {
    if (running) {
        error = "the server is already running";
        return false;
    }
    core->listener = Listen(core->config.host, core->config.port, port, error);
    if (core->listener < 0) return false;
    core->stopping = false;
    for (int i = 0; i < std::max(1, core->config.ioThreads); ++i) {
        loops.push_back(std::make_unique<IoLoop>(*core));
        if (!loops.back()->Ready()) {
            error = "cannot create the server's event loop";
            // Undone here because running is still false, and Stop would return without closing
            // anything.
            loops.clear();
            close(core->listener);
            core->listener = -1;
            return false;
        }
    }
    // The workers come first, since a running loop may submit a job at once.
    core->workers.Start(std::max(1, core->config.workers));
    for (auto& loop : loops) threads.emplace_back([&loop] { loop->Run(); });
    running = true;
    return true;
}

void EventServer::Stop() {
    if (!running) return;
    // Set before the wakes: a loop without connections waits in epoll with no timeout, and checks
    // this flag only after it wakes.
    core->stopping = true;
    for (auto& loop : loops) loop->Wake();
    for (std::thread& t : threads) t.join();
    threads.clear();
    // Jobs still queued run to their end, so no change to the database stops half-way; their
    // answers find no connection and are dropped.
    core->workers.Stop();
    // Only after the workers have stopped, since each job calls Complete on the loop that
    // submitted it.
    loops.clear();
    close(core->listener);
    core->listener = -1;
    running = false;
}

}  // namespace server::http

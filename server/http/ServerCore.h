#pragma once
#include <atomic>
#include <cstddef>

#include "http/EventServer.h"
#include "http/WorkerPool.h"

namespace server::http {

// What every I/O loop of one server shares.
struct ServerCore {
    EventServerConfig config;
    Router router;
    ExchangeLog log;
    WorkerPool workers;
    int listener = -1;
    std::atomic<std::size_t> connections{0};
    std::atomic<bool> stopping{false};
};

}  // namespace server::http

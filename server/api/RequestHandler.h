#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "api/Endpoint.h"
#include "api/Exchange.h"
#include "api/RankingCache.h"
#include "api/WriteLimits.h"
#include "storage/Store.h"
#include "storage/WatchedStore.h"

namespace server {

// Answers one request from the endpoint table. Knows nothing of sockets, so the server, the
// tests and the fuzzer all drive the same code. Rankings are answered from memory (RankingCache),
// kept fresh by the writes made through this handler's store.
class RequestHandler {
public:
    // Microseconds since 1970.
    using Clock = std::function<std::int64_t()>;

    explicit RequestHandler(Store& store, WriteLimits limits = WriteLimits::None(),
                            Clock clock = SystemClock,
                            CacheClock::duration staleness = kCacheStaleness);

    // Never throws: a storage failure is a 500 answer.
    ApiResponse Handle(const ApiRequest& request);
    // The answer of a reading request when it can be made without waiting on the database
    // (from memory, or from a local database); nothing when it must wait, on a worker.
    std::optional<ApiResponse> HandleWithoutWaiting(const ApiRequest& request);
    // The endpoint files, each with whether it only reads the store.
    std::vector<std::pair<std::string, Access>> Endpoints() const;

    // The store as every request sees it, whose writes keep the caches fresh; other readers of
    // the same data (the web pages) read through it and listen to it.
    WatchedStore& Watched() { return store; }
    RankingCache& Rankings() { return rankings; }

    static std::int64_t SystemClock();

private:
    WatchedStore store;
    RankingCache rankings;
    WriteLimits limits;
    Clock clock;
    std::map<std::string, Endpoint, std::less<>> endpoints;
};

}  // namespace server

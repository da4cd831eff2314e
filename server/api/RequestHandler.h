#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "api/Endpoint.h"
#include "api/Exchange.h"
#include "api/WriteLimits.h"
#include "storage/Store.h"

namespace server {

// Answers one request from the endpoint table. Knows nothing of sockets, so the server, the
// tests and the fuzzer all drive the same code.
class RequestHandler {
public:
    // Microseconds since 1970.
    using Clock = std::function<std::int64_t()>;

    explicit RequestHandler(Store& store, WriteLimits limits = WriteLimits::None(),
                            Clock clock = SystemClock);

    // Never throws: a storage failure is a 500 answer.
    ApiResponse Handle(const ApiRequest& request);
    // The endpoint files, each with whether it only reads the store.
    std::vector<std::pair<std::string, Access>> Endpoints() const;

    static std::int64_t SystemClock();

private:
    Store& store;
    WriteLimits limits;
    Clock clock;
    std::map<std::string, Endpoint, std::less<>> endpoints;
};

}  // namespace server

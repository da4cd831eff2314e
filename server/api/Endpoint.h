#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/Exchange.h"
#include "api/FieldReader.h"
#include "api/RankingCache.h"
#include "api/WriteLimits.h"
#include "storage/Store.h"

namespace server {

// What one endpoint gets: the store, the rankings kept in memory, the request's fields, the time
// of the request, and the client's address with the writes it may make.
struct EndpointCall {
    Store& store;
    RankingCache& rankings;
    FieldReader& fields;
    std::int64_t nowMicros;
    const std::string& client;
    const WriteLimits& limits;
    std::int64_t NowSeconds() const { return nowMicros / 1'000'000; }
};

using EndpointFunction = ApiResponse (*)(EndpointCall&);

// Whether an endpoint only reads the store; reads of a local database are served on the
// connection's own thread, without the hand-over to a worker.
enum class Access { Writes, ReadsOnly };

struct Endpoint {
    const char* file;
    bool post;
    EndpointFunction run;
    Access access = Access::Writes;
};

std::vector<Endpoint> BoardEndpoints();
std::vector<Endpoint> RankingEndpoints();

ApiResponse Answer(int status, std::string body);
ApiResponse JsonAnswer(std::string body);
// "OK" for the requests whose answer the game does not read.
ApiResponse Done();
// The answer for a store outcome other than Done.
ApiResponse Refused(Outcome outcome);
// A 429 when the client's address has used up its writes of this kind, else nothing (and one
// write is counted).
std::optional<ApiResponse> OverLimit(EndpointCall& call, WriteKind kind);

}  // namespace server

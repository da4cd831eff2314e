#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/Exchange.h"
#include "api/FieldReader.h"
#include "storage/Store.h"

namespace server {

// What one endpoint gets: the store, the request's fields and the time of the request.
struct EndpointCall {
    Store& store;
    FieldReader& fields;
    std::int64_t nowMicros;
    std::int64_t NowSeconds() const { return nowMicros / 1'000'000; }
};

using EndpointFunction = ApiResponse (*)(EndpointCall&);

struct Endpoint {
    const char* file;
    bool post;
    EndpointFunction run;
};

std::vector<Endpoint> BoardEndpoints();
std::vector<Endpoint> RankingEndpoints();

ApiResponse Answer(int status, std::string body);
ApiResponse JsonAnswer(std::string body);
// "OK" for the requests whose answer the game does not read.
ApiResponse Done();
// The answer for a store outcome other than Done.
ApiResponse Refused(Outcome outcome);

}  // namespace server

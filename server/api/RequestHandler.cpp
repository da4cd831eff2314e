#include "api/RequestHandler.h"

#include <chrono>
#include <exception>

#include "api/FormFields.h"
#include "storage/NoWait.h"

namespace server {

ApiResponse Answer(int status, std::string body) {
    ApiResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

ApiResponse JsonAnswer(std::string body) {
    ApiResponse response;
    response.contentType = "application/json";
    response.body = std::move(body);
    return response;
}

ApiResponse Done() {
    return Answer(200, "OK");
}

ApiResponse Refused(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done:
            return Done();
        case Outcome::NoSuchBoard:
            return Answer(404, "no such board");
        case Outcome::NotOwner:
            return Answer(403, "not the owner of this board");
        case Outcome::NotTested:
            return Answer(409, "the board must be tested first");
        case Outcome::NoOpenSave:
            return Answer(409, "no open save for this board");
        case Outcome::BoardFull:
            return Answer(409, "the board holds the most elements allowed");
    }
    // Reached when the value matches none of the cases above.
    return Answer(500, "unknown outcome");
}

std::optional<ApiResponse> OverLimit(EndpointCall& call, WriteKind kind) {
    const int perHour = call.limits.PerHour(kind);
    if (perHour <= 0) return std::nullopt;
    const std::int64_t wait =
        call.store.TakeWrite(call.client, static_cast<int>(kind), perHour, call.nowMicros);
    if (wait == 0) return std::nullopt;
    const char* what = "writes";
    switch (kind) {
        case WriteKind::Rating:
            what = "ratings";
            break;
        case WriteKind::Completion:
            what = "completions";
            break;
        case WriteKind::NewBoard:
            what = "new boards";
            break;
        case WriteKind::Score:
            what = "scores";
            break;
    }
    ApiResponse response = Answer(429, std::string("too many ") + what + " from your address (" +
                                           std::to_string(perHour) + " an hour); try again in " +
                                           std::to_string(wait) + " s");
    response.headers.emplace_back("Retry-After", std::to_string(wait));
    return response;
}

std::optional<ApiResponse> RequestHandler::HandleWithoutWaiting(const ApiRequest& request) {
    const auto found = endpoints.find(request.endpoint);
    if (found == endpoints.end() || found->second.access != Access::ReadsOnly) return std::nullopt;
    const NoWaitScope noWait;
    try {
        return Handle(request);
    } catch (const WouldWait&) {
        return std::nullopt;
    }
}

std::int64_t RequestHandler::SystemClock() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RequestHandler::RequestHandler(Store& inner, WriteLimits limits, Clock clock,
                               CacheClock::duration staleness)
    : store(inner), rankings(store, staleness), limits(limits), clock(std::move(clock)) {
    store.Listen(rankings);
    for (auto* list : {BoardEndpoints, RankingEndpoints}) {
        for (const Endpoint& e : list()) endpoints.emplace(e.file, e);
    }
}

std::vector<std::pair<std::string, Access>> RequestHandler::Endpoints() const {
    std::vector<std::pair<std::string, Access>> files;
    for (const auto& [file, endpoint] : endpoints) files.emplace_back(file, endpoint.access);
    return files;
}

ApiResponse RequestHandler::Handle(const ApiRequest& request) {
    auto found = endpoints.find(request.endpoint);
    if (found == endpoints.end()) return Answer(404, "no such endpoint");
    const Endpoint& endpoint = found->second;
    if (request.method != (endpoint.post ? "POST" : "GET")) {
        return Answer(405, endpoint.post ? "use POST" : "use GET");
    }
    std::string error;
    std::optional<FormFields> fields;
    if (endpoint.post) {
        const std::string& type = request.contentType;
        const bool form = type.starts_with("application/x-www-form-urlencoded") &&
                          (type.size() == 33 || type[33] == ';');
        if (!form) return Answer(415, "the body must be application/x-www-form-urlencoded");
        fields = ParseFormFields(request.body, error);
    } else {
        fields = ParseFormFields(request.query, error);
    }
    if (!fields) return Answer(400, error);
    FieldReader reader(*fields);
    EndpointCall call{store, rankings, reader, clock(), request.client, limits};
    try {
        return endpoint.run(call);
    } catch (const std::exception& e) {
        // The reason may name tables or paths, so the caller only learns that storage failed.
        ApiResponse response = Answer(500, "storage error");
        response.failure = e.what();
        return response;
    }
}

}  // namespace server

#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"

namespace engine {

inline constexpr const char* kHttpCancelled = "cancelled: the HTTP client was shut down";

// One request on its way, as the HTTP client hands it to the transport.
struct HttpJob {
    std::weak_ptr<HttpRequest> request;
    std::string url;
    bool post = false;
    std::string body;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds totalTimeout;
};

// What came of one request; the client copies it into the request on the main thread.
struct HttpOutcome {
    std::weak_ptr<HttpRequest> request;
    bool failed = false;
    int status = 0;
    std::string error;
    std::string text;
};

inline HttpOutcome FailedHttpOutcome(const HttpJob& job, std::string error) {
    return HttpOutcome{job.request, true, 0, std::move(error), ""};
}

// Carries requests to their servers in the background: curl on a worker thread in the desktop
// game, the browser's fetch in the web build. Every call comes from the main thread.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Add(HttpJob job) = 0;
    // Queues an outcome that needs no transfer (a refused request).
    virtual void AddFinished(HttpOutcome outcome) = 0;
    virtual std::vector<HttpOutcome> TakeFinished() = 0;
    // Aborts what is running, fails what is queued; a later Add starts again.
    virtual void Stop() = 0;
    virtual long ConnectionsOpened() const = 0;
};

// The platform's transport; each build links exactly one definition.
std::unique_ptr<HttpTransport> MakeHttpTransport();

}  // namespace engine

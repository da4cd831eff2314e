#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpTransport;

// One HTTP request as game code sees it. Its fields change only inside HttpClient::Poll() on the
// main thread, so a routine never reads a half-finished answer.
class HttpRequest {
public:
    bool IsDone() const { return done; }
    // No connection, a time-out, or an HTTP status of 400 or more.
    bool Failed() const { return failed; }
    // curl's description of the failure, or "HTTP <status>" for an error status.
    const std::string& Error() const { return error; }
    // The answer body; kept for error statuses too.
    const std::string& Text() const { return text; }
    // The HTTP status, or 0 when no answer arrived.
    int Status() const { return status; }

private:
    friend class HttpClient;
    bool done = false;
    bool failed = false;
    int status = 0;
    std::string error;
    std::string text;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded body of the fields, in their order (UTF-8 bytes escaped).
std::string FormUrlEncode(const FormFields& fields);

// Sends requests in the background (HttpTransport) and hands their answers to them on the main
// thread. Certificates are always checked.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30'000};

    static HttpClient& Instance();

    std::shared_ptr<HttpRequest> Get(const std::string& url);
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields);
    // A request that is never sent and fails with the error text at the next Poll, for callers
    // that know up front that there is nothing to send it to.
    std::shared_ptr<HttpRequest> Refuse(const std::string& error);

    // Hands finished answers to their requests; the engine calls it once per frame.
    void Poll();
    // Cancels what is queued or running (they finish as failed at the next Poll) and joins the
    // worker. A later request starts a new worker.
    void Shutdown();

    // How many connections the client has opened so far; requests to one server share one.
    long ConnectionsOpened() const;

    // Applies to requests made afterwards; a request that runs out of time is a failed request.
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();
    std::shared_ptr<HttpRequest> Enqueue(const std::string& url, bool post, std::string body);

    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout = kDefaultTotalTimeout;
    std::unique_ptr<HttpTransport> worker;
};

}  // namespace engine

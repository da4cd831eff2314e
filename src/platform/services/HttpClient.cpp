/*
 * Turns calls from game code into jobs for the transport and carries the outcomes back. Get and
 * PostForm go through Enqueue, which returns a request that stays unfinished until a later Poll
 * finds its outcome; Refuse sends a ready-made failure down the same path. Jobs and outcomes hold
 * the request only weakly, so the caller's pointer is what keeps it alive to receive an answer.
 */
#include "platform/services/HttpClient.h"

#include "platform/services/HttpTransport.h"

namespace engine {
namespace {

// Form encoding keeps letters, digits and "*-._", writes a space as "+" and escapes every other
// byte, so UTF-8 text arrives byte for byte.
void AppendFormEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and index
    // outside kHex.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // High half first: the byte 0xC3 becomes "%C3".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

std::string FormUrlEncode(const FormFields& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '&';
        AppendFormEscaped(out, fields[i].first);
        out += '=';
        // Names and values are escaped separately, so only the separators added here stay bare:
        // {"a b", "1&2"} gives "a+b=1%262".
        AppendFormEscaped(out, fields[i].second);
    }
    return out;
}

HttpClient::HttpClient() : worker(MakeHttpTransport()) {}

HttpClient::~HttpClient() {
    Shutdown();
}

HttpClient& HttpClient::Instance() {
    static HttpClient instance;
    return instance;
}

std::shared_ptr<HttpRequest> HttpClient::Enqueue(const std::string& url, bool post,
                                                 std::string body) {
    auto request = std::make_shared<HttpRequest>();
    worker->Add(HttpJob{request, url, post, std::move(body), connectTimeout, totalTimeout});
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
    return Enqueue(url, false, "");
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url,
                                                  const FormFields& fields) {
    return Enqueue(url, true, FormUrlEncode(fields));
}

std::shared_ptr<HttpRequest> HttpClient::Refuse(const std::string& error) {
    auto request = std::make_shared<HttpRequest>();
    // Left for Poll instead of being filled in here, so the caller first sees an unfinished
    // request, just as with one that is sent.
    worker->AddFinished(HttpOutcome{request, true, 0, error, ""});
    return request;
}

void HttpClient::Poll() {
    // The loop owns the returned vector, so the texts below can be moved out of it.
    for (HttpOutcome& outcome : worker->TakeFinished()) {
        // A request nobody holds any more was still sent; only its answer is dropped.
        const std::shared_ptr<HttpRequest> request = outcome.request.lock();
        if (!request) continue;
        request->failed = outcome.failed;
        request->status = outcome.status;
        request->error = std::move(outcome.error);
        request->text = std::move(outcome.text);
        request->done = true;
    }
}

void HttpClient::Shutdown() {
    worker->Stop();
}

long HttpClient::ConnectionsOpened() const {
    return worker->ConnectionsOpened();
}

void HttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    connectTimeout = connect;
    totalTimeout = total;
}

}  // namespace engine

#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::http {

using Headers = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name (names compare without regard to case), or empty.
std::string_view FindHeader(const Headers& headers, std::string_view name);
bool SameToken(std::string_view a, std::string_view b);

// One request as it came off the wire, head and body.
struct Request {
    std::string method;
    // The target's path, %-escapes decoded, and its query after "?" as sent.
    std::string path;
    std::string query;
    // 0 for HTTP/1.0, 1 for HTTP/1.1.
    int minorVersion = 1;
    Headers headers;
    std::string body;
    // The address of the peer that sent it, as text ("127.0.0.1", "2001:db8::1").
    std::string peer;

    std::string_view Header(std::string_view name) const { return FindHeader(headers, name); }
};

struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    // Headers beyond Content-Type, Content-Length, Date and Connection, which the server writes.
    Headers headers;
    std::string body;
    // Why the request failed, for the server's log only.
    std::string failure;
};

Response TextResponse(int status, std::string body);

}  // namespace server::http

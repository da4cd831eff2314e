#pragma once
#include <string>
#include <utility>
#include <vector>

namespace server {

// A request as the endpoints see it, with the transport already stripped off.
struct ApiRequest {
    std::string method;
    // The endpoint file name after the base path, e.g. "db_get_scores.php".
    std::string endpoint;
    // The raw query text after "?", without the "?".
    std::string query;
    std::string contentType;
    std::string body;
    // The address (or IPv6 network) the request comes from, under which its writes are counted.
    std::string client;
};

struct ApiResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    // Headers beyond the content type ("Retry-After").
    std::vector<std::pair<std::string, std::string>> headers;
    // Why storage failed, for the server's log only.
    std::string failure;
};

}  // namespace server

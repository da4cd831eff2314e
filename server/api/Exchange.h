#pragma once
#include <string>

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
};

struct ApiResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    // Why storage failed, for the server's log only.
    std::string failure;
};

}  // namespace server

/*
 * Turns an endpoint file name into a request on the shared HTTP client, reading the base URL
 * afresh on each call; without one, both routines return a refused request instead.
 */
#include "online/ServerRequest.h"

#include "online/ServerAddress.h"

namespace online {

std::shared_ptr<engine::HttpRequest> GetFromServer(const std::string& file,
                                                   const std::string& query) {
    auto& client = engine::HttpClient::Instance();
    if (ServerBaseUrl().empty()) return client.Refuse(kNoServerError);
    // Plain joining: the base brings its closing "/" and the query its own "?".
    return client.Get(ServerBaseUrl() + file + query);
}

std::shared_ptr<engine::HttpRequest> PostToServer(const std::string& file,
                                                  const engine::FormFields& fields) {
    auto& client = engine::HttpClient::Instance();
    if (ServerBaseUrl().empty()) return client.Refuse(kNoServerError);
    return client.PostForm(ServerBaseUrl() + file, fields);
}

}  // namespace online

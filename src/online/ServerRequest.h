#pragma once
#include <memory>
#include <string>

#include "platform/services/HttpClient.h"

namespace online {

// The error of every request made while no server base URL is set (a headless run without
// --server): such requests fail at the next frame without being sent anywhere.
inline constexpr const char* kNoServerError = "no server is configured";

// GET of an endpoint file on the server base URL, the query appended as it stands ("?bid=7").
std::shared_ptr<engine::HttpRequest> GetFromServer(const std::string& file,
                                                   const std::string& query = "");

// Form POST of the fields, in their order, to an endpoint file on the server base URL.
std::shared_ptr<engine::HttpRequest> PostToServer(const std::string& file,
                                                  const engine::FormFields& fields);

}  // namespace online

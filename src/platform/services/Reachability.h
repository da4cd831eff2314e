#pragma once
#include <string>

namespace engine {

// Whether a server at this base URL can be reached at all: always for one on the loopback
// address (the embedded server), otherwise when the device is on a network (NetworkUp). It says
// nothing about the server itself answering; the request tells that.
bool IsReachable(const std::string& baseUrl);

// The host part of an http(s) URL, lowercase, without brackets or port ("" when there is none).
std::string UrlHost(const std::string& url);

}  // namespace engine

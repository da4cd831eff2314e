#pragma once
#include <functional>
#include <string>

namespace engine {

// Whether a server at this base URL can be reached at all: always for one on the loopback
// address (the embedded server), otherwise when some network interface other than loopback is
// up. It says nothing about the server itself answering; the request tells that.
bool IsReachable(const std::string& baseUrl);

// Replaces the look at the network interfaces (a browser asks whether it is online); null
// restores it.
void SetNetworkProbe(std::function<bool()> probe);

// The host part of an http(s) URL, lowercase, without brackets or port ("" when there is none).
std::string UrlHost(const std::string& url);

}  // namespace engine

#pragma once
#include <string>

namespace online {

// The server base URL that every request is made against, ending in "/". Set once at start-up:
// the configured server, or the embedded one on loopback. Empty until then, and requests made
// with an empty base fail at once.
const std::string& ServerBaseUrl();
void SetServerBaseUrl(std::string url);

}  // namespace online

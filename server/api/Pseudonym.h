#pragma once
#include <string>

namespace server {

// How lists show a player: the first 16 hex digits of SHA-256 of "krumbel-player:" + uid. The
// uid itself is all that proves who a player is, so it never leaves the server.
std::string Pseudonym(const std::string& uid);

}  // namespace server

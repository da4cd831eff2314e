#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "http/Message.h"

namespace server::http {

// The address a request comes from: its peer's, or, when the peer is one of the trusted reverse
// proxies, the address that proxy names in X-Real-IP (nginx: proxy_set_header X-Real-IP
// $remote_addr). A header that is not an address, or one from anybody else, is ignored, so a
// client cannot pose as another.
std::string ClientAddress(const Request& request, const std::vector<std::string>& trustedProxies);

// The key under which an address's writes are counted: an IPv4 address as it is, an IPv6
// address by its /64 network, since one subscriber holds a whole /64 and can pick any address
// in it. Empty for text that is no address.
std::string AddressGroup(std::string_view address);

}  // namespace server::http

/*
 * Picks the address a request counts as coming from and the text key that address is grouped
 * under, with inet_pton deciding what is an address.
 */
#include "http/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>

namespace server::http {

std::string ClientAddress(const Request& request, const std::vector<std::string>& trustedProxies) {
    if (std::find(trustedProxies.begin(), trustedProxies.end(), request.peer) ==
        trustedProxies.end()) {
        return request.peer;
    }
    const std::string named(request.Header("X-Real-IP"));
    return AddressGroup(named).empty() ? request.peer : named;
}

std::string AddressGroup(std::string_view address) {
    const std::string text(address);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        char out[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, &v4, out, sizeof out);
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return {};
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char out[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, &v6.s6_addr[12], out, sizeof out);
    }
    // Clears the low 64 bits: 2001:db8::1 and 2001:db8::2 both give "2001:db8::/64".
    std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
    char out[INET6_ADDRSTRLEN];
    return std::string(inet_ntop(AF_INET6, &v6, out, sizeof out)) + "/64";
}

}  // namespace server::http

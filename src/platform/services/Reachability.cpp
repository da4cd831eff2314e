/*
 * Reachability is judged from the URL text and the device's network state, without contacting the
 * server: UrlHost cuts out the host, and a loopback host skips the NetworkUp query.
 */
#include "platform/services/Reachability.h"

#include <cctype>

#include "platform/services/NetworkUp.h"

namespace engine {
namespace {

bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

std::string UrlHost(const std::string& url) {
    const size_t scheme = url.find("://");
    size_t begin = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t at = url.find('@', begin);
    const size_t slash = url.find('/', begin);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) begin = at + 1;
    std::string host;
    if (begin < url.size() && url[begin] == '[') {
        const size_t close = url.find(']', begin);
        if (close == std::string::npos) return {};
        host = url.substr(begin + 1, close - begin - 1);
    } else {
        const size_t end = url.find_first_of(":/?#", begin);
        host = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    }
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

bool IsReachable(const std::string& baseUrl) {
    return IsLoopbackHost(UrlHost(baseUrl)) || NetworkUp();
}

}  // namespace engine

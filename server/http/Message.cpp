/*
 * Compares names without regard to ASCII case, finds a header by a scan that stops at the first
 * match, and builds plain answers.
 */
#include "http/Message.h"

namespace server::http {

bool SameToken(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view FindHeader(const Headers& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameToken(key, name)) return value;
    }
    // An absent header and one with an empty value look alike to the caller.
    return {};
}

Response TextResponse(int status, std::string body) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

}  // namespace server::http

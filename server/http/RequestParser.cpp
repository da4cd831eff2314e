/*
 * Turns the bytes received so far into a Request and a Head that tells whether the head is
 * complete, refused or still short of bytes. ParseHead keeps no state between calls: each call
 * starts again at the first byte and goes line by line, the first to ParseRequestLine and the
 * others to ParseHeaderLine. The empty line ends the head, and ReadFraming then works out the body
 * length and keep-alive from the stored headers. A failed check ends the parse through Refuse, and
 * the Request may then be partly filled.
 */
#include "http/RequestParser.h"

#include <algorithm>

namespace server::http {
namespace {

// Room for the method and the version around the longest target allowed.
constexpr std::size_t kRequestLineSlack = 32;
// The longest line allowed is 20 method bytes, a space, the target, a space, 8 version bytes and a
// CR: 31 bytes beside the target, which the slack of 32 covers.
constexpr std::size_t kMaxMethodBytes = 20;

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

Head Refuse(int status, std::string reason) {
    Head head;
    head.state = Head::State::Refused;
    head.status = status;
    head.reason = std::move(reason);
    head.keepAlive = false;
    return head;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path with its %-escapes decoded; false for a malformed escape or a NUL byte.
bool DecodePath(std::string_view raw, std::string& path) {
    path.clear();
    path.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            path += raw[i];
            continue;
        }
        // Both digits must lie inside the text, so a "%4" at the end fails without a read past it.
        // In "a%2Fb" the digits are 2 and 15, which give 2 * 16 + 15 = 47, a "/".
        const int high = i + 2 < raw.size() ? HexDigit(raw[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(raw[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return false;
        path += static_cast<char>(high * 16 + low);
        // Steps over the digits, so the result is not decoded twice: "%252F" becomes "%2F".
        i += 2;
    }
    return true;
}

// Splits the target into path and query; an absolute target ("http://host/x") loses its scheme
// and host, as a server must accept that form too.
bool SplitTarget(std::string_view target, Request& request) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (target.size() > scheme.size() && SameToken(target.substr(0, scheme.size()), scheme)) {
            const std::size_t slash = target.find('/', scheme.size());
            target = slash == std::string_view::npos ? "/" : target.substr(slash);
        }
    }
    if (target != "*" && target.front() != '/') return false;
    // The split comes before decoding, so an escaped "%3F" stays part of the path.
    const std::size_t question = target.find('?');
    if (question != std::string_view::npos) request.query = target.substr(question + 1);
    return DecodePath(target.substr(0, question), request.path);
}

Head ParseRequestLine(std::string_view line, const Limits& limits, Request& request) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    // Exactly two spaces are allowed. An empty method or target can still pass this test and is
    // refused further down.
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) {
        return Refuse(400, "malformed request line");
    }
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method) || method.size() > kMaxMethodBytes) return Refuse(400, "malformed method");
    if (target.size() > limits.maxTargetBytes) return Refuse(414, "request line too long");
    const bool printable =
        std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    if (target.empty() || !printable) return Refuse(400, "malformed request target");
    if (version == "HTTP/1.1") {
        request.minorVersion = 1;
    } else if (version == "HTTP/1.0") {
        request.minorVersion = 0;
    } else if (version.starts_with("HTTP/")) {
        return Refuse(505, "only HTTP/1.0 and HTTP/1.1 are served");
    } else {
        return Refuse(400, "malformed request line");
    }
    request.method = method;
    if (!SplitTarget(target, request)) return Refuse(400, "malformed request target");
    // The default state, Incomplete, means here only that nothing was refused; ParseHead tests the
    // result for Refused alone.
    return {};
}

bool ParseHeaderLine(std::string_view line, Request& request) {
    const std::size_t colon = line.find(':');
    // A blank is no token character, so "Host : x" is refused, as is an empty name.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return false;
    std::string_view value = line.substr(colon + 1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    const bool clean = std::none_of(value.begin(), value.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative and count as control characters;
        // they are allowed in values.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
    if (!clean) return false;
    request.headers.emplace_back(line.substr(0, colon), value);
    return true;
}

// Calls `each` with every comma-separated, trimmed item of a header's value.
template <class Each>
void ForEachItem(std::string_view value, Each each) {
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
            item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        each(item);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
}

// What the headers say about the body and the connection.
Head ReadFraming(const Request& request, const Limits& limits, std::size_t length) {
    Head head;
    head.state = Head::State::Complete;
    head.length = length;
    // HTTP/1.1 keeps the connection unless a header says "close"; HTTP/1.0 ends it unless one says
    // "keep-alive".
    head.keepAlive = request.minorVersion == 1;
    bool hasLength = false;
    for (const auto& [name, value] : request.headers) {
        if (SameToken(name, "Transfer-Encoding")) {
            return Refuse(411, "a body needs a Content-Length and no chunking");
        }
        if (SameToken(name, "Content-Length")) {
            // Signs, an empty value and a list such as "5, 5" fail here, before stoul sees them.
            const bool digits =
                !value.empty() && std::all_of(value.begin(), value.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
            if (!digits) return Refuse(400, "Content-Length must be a number");
            // More digits than any allowed body has are too large, whatever their value.
            if (value.size() > 9) return Refuse(413, "the body is too large");
            // At most nine digits get this far, so the value is at most 999999999, which fits a
            // 32-bit unsigned long and cannot make stoul throw.
            const std::size_t bytes = std::stoul(value);
            // A repeated length is accepted when it agrees: 5 and 5 pass, 5 and 6 are refused.
            if (hasLength && bytes != head.bodyLength) return Refuse(400, "two Content-Lengths");
            if (bytes > limits.maxBodyBytes) return Refuse(413, "the body is too large");
            head.bodyLength = bytes;
            hasLength = true;
        } else if (SameToken(name, "Connection")) {
            ForEachItem(value, [&](std::string_view item) {
                if (SameToken(item, "close")) head.keepAlive = false;
                if (SameToken(item, "keep-alive") && request.minorVersion == 0) {
                    head.keepAlive = true;
                }
            });
        } else if (SameToken(name, "Expect")) {
            if (!SameToken(value, "100-continue")) return Refuse(417, "unknown expectation");
            head.expectContinue = true;
        }
    }
    const std::string& m = request.method;
    // Other methods may leave the length out and then have a body of 0 bytes; these three must
    // state it, even if it is 0.
    if (!hasLength && (m == "POST" || m == "PUT" || m == "PATCH")) {
        return Refuse(411, "a body needs a Content-Length and no chunking");
    }
    if (head.bodyLength == 0) head.expectContinue = false;
    return head;
}

}  // namespace

Head ParseHead(std::string_view received, const Limits& limits, Request& request) {
    std::size_t at = 0;
    // Empty lines before a request line are ignored, as clients may send one after a body.
    while (at < received.size() && (received[at] == '\r' || received[at] == '\n')) ++at;
    bool requestLine = true;
    // The caller may parse the same head again once more bytes arrive; headers of the earlier try
    // would pile up, and an old query would outlast a target without one.
    request.headers.clear();
    request.query.clear();
    for (;;) {
        const std::size_t end = received.find('\n', at);
        if (end == std::string_view::npos) {
            const std::size_t pending = received.size() - at;
            // With the default limits an unfinished request line is refused beyond 2048 + 32 =
            // 2080 bytes, well before the head limit of 8192.
            if (requestLine && pending > limits.maxTargetBytes + kRequestLineSlack) {
                return Refuse(414, "request line too long");
            }
            if (received.size() > limits.maxHeadBytes) {
                return Refuse(431, "request header fields too large");
            }
            return {};
        }
        // Counts only up to the end of this line, so body bytes that arrived along with the head
        // do not use up its limit.
        if (end + 1 > limits.maxHeadBytes) return Refuse(431, "request header fields too large");
        std::string_view line = received.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos) return Refuse(400, "stray carriage return");
        at = end + 1;
        if (requestLine) {
            Head refused = ParseRequestLine(line, limits, request);
            if (refused.state == Head::State::Refused) return refused;
            requestLine = false;
            continue;
        }
        // By now `at` lies just past the empty line, so it is the head's length, with any skipped
        // leading line ends included.
        if (line.empty()) return ReadFraming(request, limits, at);
        // A folded line (starting with a blank) is obsolete and refused, as it may smuggle.
        if (line.front() == ' ' || line.front() == '\t' || !ParseHeaderLine(line, request)) {
            return Refuse(400, "malformed header line");
        }
        // Checked after the header is stored, so with 64 allowed the 65th is refused.
        if (request.headers.size() > limits.maxHeaderCount) {
            return Refuse(431, "too many header fields");
        }
    }
}

}  // namespace server::http

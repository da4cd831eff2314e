// Drives the HTTP head parser with arbitrary bytes, as a client may send them. Beyond not
// crashing, a head it takes must be whole within the bytes given and read the same on its own.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "http/RequestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const server::http::Limits limits;
    server::http::Request request;
    const server::http::Head head = server::http::ParseHead(bytes, limits, request);
    if (head.state == server::http::Head::State::Refused && head.status < 400) std::abort();
    if (head.state != server::http::Head::State::Complete) return 0;
    if (head.length > size || head.bodyLength > limits.maxBodyBytes) std::abort();
    server::http::Request alone;
    const server::http::Head again =
        server::http::ParseHead(bytes.substr(0, head.length), limits, alone);
    if (again.state != head.state || again.length != head.length || alone.path != request.path) {
        std::abort();
    }
    return 0;
}

// Drives the request handler with arbitrary requests. An input is
//   METHOD ENDPOINT[?QUERY]\n
//   CONTENT-TYPE\n
//   BODY
// and runs against one in-memory database, so that sequences of inputs reach stored state.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "api/RequestHandler.h"
#include "storage/OpenStore.h"

namespace {

// A fresh database now and then keeps memory bounded over a long run.
constexpr int kRequestsPerDatabase = 2000;

struct Target {
    std::unique_ptr<server::Store> store;
    std::unique_ptr<server::RequestHandler> handler;
    int served = 0;

    server::RequestHandler& Handler() {
        if (!handler || served++ >= kRequestsPerDatabase) {
            handler.reset();
            std::string error;
            store = server::OpenStore("sqlite::memory:", error);
            if (!store) std::abort();
            // A fixed clock keeps a run repeatable.
            handler = std::make_unique<server::RequestHandler>(
                *store, server::WriteLimits::None(),
                [] { return std::int64_t{1'800'000'000'000'000}; });
            served = 1;
        }
        return *handler;
    }
};

std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

bool KnownStatus(int status) {
    for (int s : {200, 400, 403, 404, 405, 409, 415}) {
        if (status == s) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string_view first = TakeLine(text);
    server::ApiRequest request;
    const std::size_t space = first.find(' ');
    request.method = std::string(first.substr(0, space));
    std::string_view target_text = space == std::string_view::npos ? "" : first.substr(space + 1);
    const std::size_t question = target_text.find('?');
    request.endpoint = std::string(target_text.substr(0, question));
    if (question != std::string_view::npos) request.query = target_text.substr(question + 1);
    request.contentType = std::string(TakeLine(text));
    request.body = std::string(text);

    const server::ApiResponse response = target.Handler().Handle(request);
    // A 500 means the handler threw: a fault in the code, since the database is healthy.
    if (!KnownStatus(response.status) || (response.status != 200 && response.body.empty())) {
        std::abort();
    }
    return 0;
}

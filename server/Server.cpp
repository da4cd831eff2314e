#include "Server.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "api/RequestHandler.h"
#include "storage/OpenStore.h"

namespace server {
namespace {

// The largest request the game sends is one board element or one score, far below these.
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::size_t kMaxTargetBytes = 2048;
constexpr int kWorkerThreads = 16;
// Slow or silent clients are dropped after this long, so they cannot hold workers.
constexpr time_t kReadTimeoutSeconds = 5;
constexpr time_t kWriteTimeoutSeconds = 5;
constexpr time_t kKeepAliveSeconds = 5;
constexpr std::size_t kKeepAliveRequests = 10'000;

// When the current request began and why its storage failed, for its log line; both are set
// on the thread that serves the request and then logs it.
thread_local std::chrono::steady_clock::time_point requestStart;
thread_local std::string requestFailure;

// A path from the wire goes into the log only as printable ASCII and cut short, so a request
// cannot forge or flood log lines.
std::string Loggable(const std::string& text, std::size_t length = 80) {
    std::string out;
    for (char c : text.substr(0, length)) out += (c >= 0x20 && c <= 0x7E) ? c : '?';
    return out.empty() ? "-" : out;
}

void ToStderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

struct Server::Running {
    std::unique_ptr<Store> store;
    std::unique_ptr<RequestHandler> handler;
    httplib::Server http;
    std::thread thread;
    int port = 0;
};

Server::Server(ServerOptions options) : options(std::move(options)) {
    if (this->options.base.empty() || this->options.base.front() != '/') {
        this->options.base.insert(0, "/");
    }
    if (this->options.base.back() != '/') this->options.base += '/';
    if (!this->options.log) this->options.log = ToStderr;
}

Server::~Server() {
    Stop();
}

bool Server::Start(std::string& error) {
    if (running) {
        error = "the server is already running";
        return false;
    }
    auto r = std::make_unique<Running>();
    r->store = OpenStore(options.db, error);
    if (!r->store) return false;
    r->handler = std::make_unique<RequestHandler>(*r->store);

    httplib::Server& http = r->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http.set_payload_max_length(kMaxBodyBytes);
    http.set_read_timeout(kReadTimeoutSeconds);
    http.set_write_timeout(kWriteTimeoutSeconds);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.set_keep_alive_max_count(kKeepAliveRequests);
    http.set_tcp_nodelay(true);

    http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        requestStart = std::chrono::steady_clock::now();
        requestFailure.clear();
        // A body must declare its length up front and stay within the limit, before any of it
        // is read: httplib would otherwise read a chunked or unmeasured body without bound and
        // skip through an oversized one. The game never sends such bodies.
        const bool post = req.method == "POST" || req.method == "PUT" || req.method == "PATCH";
        if (req.has_header("Transfer-Encoding") || (post && !req.has_header("Content-Length"))) {
            res.status = 411;
            res.set_content("a body needs a Content-Length and no chunking", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.has_header("Content-Length")) {
            const std::string length = req.get_header_value("Content-Length");
            std::size_t bytes = 0;
            auto [end, status] =
                std::from_chars(length.data(), length.data() + length.size(), bytes);
            if (status != std::errc() || end != length.data() + length.size() ||
                bytes > kMaxBodyBytes) {
                res.status = 413;
                res.set_content("the body is too large", "text/plain");
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        if (req.target.size() > kMaxTargetBytes) {
            res.status = 414;
            res.set_content("request line too long", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    RequestHandler* handler = r->handler.get();
    const std::string base = options.base;
    auto serve = [handler, base](const httplib::Request& req, httplib::Response& res) {
        ApiRequest request;
        request.method = req.method;
        if (req.path.starts_with(base)) request.endpoint = req.path.substr(base.size());
        const std::size_t question = req.target.find('?');
        if (question != std::string::npos) request.query = req.target.substr(question + 1);
        request.contentType = req.get_header_value("Content-Type");
        request.body = req.body;
        ApiResponse response = handler->Handle(request);
        res.status = response.status;
        res.set_content(response.body, response.contentType.c_str());
        requestFailure = response.failure;
    };
    http.Get(".*", serve);
    http.Post(".*", serve);

    auto log = options.log;
    http.set_logger([log](const httplib::Request& req, const httplib::Response& res) {
        // A request refused before routing (a malformed request line) has no start time.
        char timing[32] = "- ms";
        if (requestStart != std::chrono::steady_clock::time_point()) {
            const auto elapsed = std::chrono::duration<double, std::milli>(
                                     std::chrono::steady_clock::now() - requestStart)
                                     .count();
            std::snprintf(timing, sizeof timing, "%.2f ms", elapsed);
        }
        requestStart = {};
        // The query and the body carry the uid, so only the path is logged.
        std::string line = Loggable(req.method, 10) + " " + Loggable(req.path) + " " +
                           std::to_string(res.status) + " " + timing;
        if (!requestFailure.empty()) line += " (" + Loggable(requestFailure, 200) + ")";
        requestFailure.clear();
        log(line);
    });

    r->port = options.port == 0
                  ? http.bind_to_any_port(options.host)
                  : (http.bind_to_port(options.host, options.port) ? options.port : -1);
    if (r->port <= 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        return false;
    }
    auto ended = std::make_shared<std::atomic<bool>>(false);
    r->thread = std::thread([&http, ended] {
        http.listen_after_bind();
        *ended = true;
    });
    // Stop() only reaches a server that has entered its accept loop.
    while (!http.is_running() && !*ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (*ended) {
        r->thread.join();
        error = "the server stopped as soon as it started";
        return false;
    }
    running = std::move(r);
    return true;
}

int Server::Port() const {
    return running ? running->port : 0;
}

std::string Server::BaseUrl() const {
    return "http://" + options.host + ":" + std::to_string(Port()) + options.base;
}

void Server::Stop() {
    if (!running) return;
    running->http.stop();
    running->thread.join();
    running.reset();
}

}  // namespace server

#include "Server.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

#include "api/RequestHandler.h"
#include "http/ClientAddress.h"
#include "http/EventServer.h"
#include "http/StaticFiles.h"
#include "log/LineLog.h"
#include "site/Site.h"
#include "storage/OpenStore.h"
#include "storage/ParTimes.h"

namespace server {
namespace {

// Descriptors kept free for the database, the log and the listening socket.
constexpr int kReservedFiles = 64;
constexpr int kFewestConnections = 32;

// A path from the wire goes into the log only as printable ASCII and cut short, so a request
// cannot forge or flood log lines.
std::string Loggable(const std::string& text, std::size_t length = 80) {
    std::string out;
    for (char c : text.substr(0, length)) out += (c >= 0x20 && c <= 0x7E) ? c : '?';
    return out.empty() ? "-" : out;
}

int Cores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A connection is one descriptor; the rest of the process's limit stays free.
std::size_t ConnectionsAllowed(int configured) {
    if (configured > 0) return static_cast<std::size_t>(configured);
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 1000;
    const auto usable = static_cast<long long>(files.rlim_cur) - kReservedFiles;
    return static_cast<std::size_t>(std::max<long long>(kFewestConnections, usable));
}

http::EventServerConfig HttpConfig(const ServerOptions& options) {
    http::EventServerConfig config;
    config.host = options.host;
    config.port = options.port;
    // The I/O threads also answer the reads of a local database, so they get half the cores;
    // the workers mostly wait on the database, so there are more of them than cores.
    config.ioThreads = options.ioThreads > 0 ? options.ioThreads : std::clamp(Cores() / 2, 1, 8);
    config.workers = options.workers > 0 ? options.workers : std::clamp(2 * Cores(), 4, 32);
    config.maxConnections = ConnectionsAllowed(options.maxConnections);
    config.timeouts.idle = std::chrono::milliseconds(options.idleTimeoutMs);
    config.timeouts.request = std::chrono::milliseconds(options.requestTimeoutMs);
    config.timeouts.write = std::chrono::milliseconds(options.writeTimeoutMs);
    return config;
}

// The web build at base + "play/", from memory on the connection's thread. Its page links its
// files relatively, so "play" without the slash is sent to "play/".
bool AddWebBuild(http::Router& router, const std::string& base, const std::string& folder,
                 std::string& error) {
    auto files = std::make_shared<http::StaticFiles>();
    if (!files->Load(folder, error)) {
        error = "the web build: " + error;
        return false;
    }
    const std::string play = base + "play/";
    router.Add({play, true, http::RunsOn::IoThread, [files, play](const http::Request& request) {
                    return files->Serve(request,
                                        std::string_view(request.path).substr(play.size()));
                }});
    router.Add({base + "play", false, http::RunsOn::IoThread, [play](const http::Request&) {
                    http::Response moved = http::TextResponse(301, "see " + play + "\n");
                    moved.headers.emplace_back("Location", play);
                    return moved;
                }});
    return true;
}

ApiRequest ToApi(const http::Request& in, const std::string& base,
                 const std::vector<std::string>& proxies) {
    ApiRequest request;
    request.method = in.method;
    request.endpoint = in.path.substr(base.size());
    request.query = in.query;
    request.contentType = in.Header("Content-Type");
    request.body = in.body;
    request.client = http::AddressGroup(http::ClientAddress(in, proxies));
    return request;
}

http::Response FromApi(ApiResponse answer) {
    http::Response out;
    out.status = answer.status;
    out.contentType = std::move(answer.contentType);
    out.headers = std::move(answer.headers);
    out.body = std::move(answer.body);
    out.failure = std::move(answer.failure);
    return out;
}

}  // namespace

struct Server::Running {
    // First in, last out: the serving threads log until they are gone.
    std::unique_ptr<LineLog> lines;
    std::unique_ptr<Store> store;
    std::unique_ptr<RequestHandler> handler;
    std::unique_ptr<Site> site;
    std::unique_ptr<http::EventServer> http;
};

Server::Server(ServerOptions options) : options(std::move(options)) {
    if (this->options.base.empty() || this->options.base.front() != '/') {
        this->options.base.insert(0, "/");
    }
    if (this->options.base.back() != '/') this->options.base += '/';
}

Server::~Server() {
    Stop();
}

bool Server::Start(std::string& error) {
    if (running) {
        error = "the server is already running";
        return false;
    }
    for (const std::string& proxy : options.trustedProxies) {
        if (http::AddressGroup(proxy).empty()) {
            error = "a trusted proxy must be an IP address: " + proxy;
            return false;
        }
    }
    auto r = std::make_unique<Running>();
    auto log = options.log;
    if (!log) {
        r->lines = std::make_unique<LineLog>(STDERR_FILENO);
        log = [lines = r->lines.get()](std::string_view line) { lines->Write(line); };
    }
    r->store = OpenStore(options.db, error);
    if (!r->store) return false;
    try {
        r->store->SetParTimes(options.parTimes ? ClassicParTimes() : std::vector<ParTime>{});
    } catch (const std::exception& e) {
        error = std::string("cannot set the par times: ") + e.what();
        return false;
    }
    r->handler = std::make_unique<RequestHandler>(*r->store, options.limits);

    RequestHandler* handler = r->handler.get();
    const std::string base = options.base;
    const std::vector<std::string> proxies = options.trustedProxies;
    const http::Handler serve = [handler, base, proxies](const http::Request& in) {
        return FromApi(handler->Handle(ToApi(in, base, proxies)));
    };
    // What a network database's reads can answer from memory is answered on the connection's
    // thread; the rest goes on to a worker.
    const http::QuickHandler quick =
        [handler, base, proxies](const http::Request& in) -> std::optional<http::Response> {
        std::optional<ApiResponse> answer = handler->HandleWithoutWaiting(ToApi(in, base, proxies));
        if (!answer) return std::nullopt;
        return FromApi(std::move(*answer));
    };
    http::Router router;
    // Writes, and every request of a database over the network, go to the workers; reads of a
    // local database are answered at once on the connection's thread.
    const bool readsWait = r->store->ReadsWait();
    for (const auto& [file, access] : handler->Endpoints()) {
        const bool onWorker = access == Access::Writes || readsWait;
        const bool fromMemoryFirst = onWorker && access == Access::ReadsOnly;
        router.Add({base + file, false, onWorker ? http::RunsOn::Worker : http::RunsOn::IoThread,
                    serve, fromMemoryFirst ? quick : nullptr});
    }
    // The web pages: kept ones are answered on the connection's thread, the rest (database
    // reads, drawing) on a worker.
    r->site = std::make_unique<Site>(options.base, handler->Watched(), handler->Rankings());
    handler->Watched().Listen(*r->site);
    Site* site = r->site.get();
    const http::Handler page = [site](const http::Request& in) { return site->Serve(in); };
    const http::QuickHandler keptPage = [site](const http::Request& in) {
        return site->ServeKept(in);
    };
    for (const auto& [path, folder] : site->Paths()) {
        router.Add({path, folder, http::RunsOn::Worker, page, keptPage});
    }
    // Anything else under the base path is the handler's "no such endpoint".
    router.Add({base, true, http::RunsOn::IoThread, serve});
    if (!options.webDir.empty() && !AddWebBuild(router, base, options.webDir, error)) return false;

    auto exchangeLog = [log, failuresOnly = options.logFailuresOnly](const http::Request& request,
                                                                     const http::Response& response,
                                                                     double milliseconds) {
        if (failuresOnly && response.status < 500 && response.failure.empty()) return;
        char timing[32];
        std::snprintf(timing, sizeof timing, "%.2f ms", milliseconds);
        // The query and the body carry the uid, so only the path is logged.
        std::string line = Loggable(request.method, 10) + " " + Loggable(request.path) + " " +
                           std::to_string(response.status) + " " + timing;
        if (!response.failure.empty()) line += " (" + Loggable(response.failure, 200) + ")";
        log(line);
    };
    r->http = std::make_unique<http::EventServer>(HttpConfig(options), std::move(router),
                                                  std::move(exchangeLog));
    if (!r->http->Start(error)) return false;
    running = std::move(r);
    return true;
}

int Server::Port() const {
    return running ? running->http->Port() : 0;
}

std::string Server::BaseUrl() const {
    const bool v6 = options.host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + options.host + "]" : options.host;
    return "http://" + host + ":" + std::to_string(Port()) + options.base;
}

void Server::Stop() {
    if (!running) return;
    running->http->Stop();
    running.reset();
}

}  // namespace server

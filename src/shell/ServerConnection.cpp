#include "shell/ServerConnection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "online/ServerAddress.h"
#include "platform/core/Log.h"
#include "platform/services/HttpClient.h"
#include "server/Server.h"

namespace shell {
namespace {
constexpr const char* kEmbeddedHost = "127.0.0.1";
constexpr const char* kEmbeddedBase = "/krumbel/";
constexpr const char* kDatabaseFile = "server.sqlite";

// The largest TCP port.
constexpr long kLastPort = 65535;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsHostNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// An IPv6 literal between its brackets: hexadecimal groups and colons, with a dotted IPv4 end.
bool IsIpv6Literal(std::string_view text) {
    return text.find(':') != std::string_view::npos &&
           text.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
}

// What is wrong with the authority part of an address (host and optional port); empty if good.
std::string AuthorityProblem(std::string_view authority) {
    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1)))
            return "has a malformed IPv6 host";
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return "has a malformed host";
        if (!rest.empty()) port = rest.substr(1);
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty() ||
            std::find_if_not(host.begin(), host.end(), IsHostNameCharacter) != host.end())
            return "has a malformed host";
    }
    if (!port) return "";
    long number = 0;
    const auto [end, ec] = std::from_chars(port->data(), port->data() + port->size(), number);
    if (ec != std::errc() || end != port->data() + port->size() || number < 1 || number > kLastPort)
        return "needs a port from 1 to " + std::to_string(kLastPort) + " after the host's ':'";
    return "";
}

// What is wrong with a configured server address; empty if it can be used.
std::string ServerUrlProblem(const std::string& url) {
    const bool http = StartsWith(url, "http://"), https = StartsWith(url, "https://");
    const size_t hostStart = http ? 7 : https ? 8 : 0;
    if (hostStart == 0 || url.size() == hostStart || url[hostStart] == '/')
        return "must start with http:// or https:// and a host";
    if (url.find_first_of(" \t\r\n?#") != std::string::npos)
        return "must not hold spaces, '?' or '#'";
    const size_t pathStart = std::min(url.find('/', hostStart), url.size());
    return AuthorityProblem(std::string_view(url).substr(hostStart, pathStart - hostStart));
}

}  // namespace

std::string NormaliseServerUrl(const std::string& url, std::string& error) {
    const std::string problem = ServerUrlProblem(url);
    if (!problem.empty()) {
        error = "the server address " + url + " " + problem;
        return {};
    }
    return url.back() == '/' ? url : url + "/";
}

ServerConnection::ServerConnection() = default;

ServerConnection::~ServerConnection() {
    Close();
}

bool ServerConnection::Open(const std::string& serverUrl, const std::string& dataDir,
                            std::string& error) {
    Close();
    if (!serverUrl.empty()) {
        online::SetServerBaseUrl(serverUrl);
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    server::ServerOptions options;
    options.host = kEmbeddedHost;
    options.port = 0;
    options.base = kEmbeddedBase;
    options.db = "sqlite:" + dataDir + "/" + kDatabaseFile;
    // Only this game's own player uses it, so nothing is limited, and a few threads serve the
    // game's one request at a time.
    options.limits = server::WriteLimits::None();
    options.ioThreads = 1;
    options.workers = 2;
    // The player is alone on it: the par times are the rivals that the stars count.
    options.parTimes = true;
    // Its lines come from the server's own threads, so they go straight to stderr (the game's
    // log belongs to the main thread), marked as the server's. A line per request is noise to a
    // player: only the failures show, unless the game was asked to say more.
    options.logFailuresOnly = !engine::Log::IsVerbose();
    options.log = [](std::string_view line) {
        std::fprintf(stderr, "server: %.*s\n", int(line.size()), line.data());
    };
    auto started = std::make_unique<server::Server>(options);
    std::string reason;
    if (!started->Start(reason)) {
        error = "the embedded server did not start: " + reason;
        return false;
    }
    embedded = std::move(started);
    online::SetServerBaseUrl(embedded->BaseUrl());
    // Its port changes from run to run, so the one line says where its web pages are.
    engine::Log::Info("the game's own server, with its web pages: " + embedded->BaseUrl());
    return true;
}

void ServerConnection::Close() {
    online::SetServerBaseUrl("");
    if (!embedded) return;
    // The HTTP client's kept-alive connection would hold the server's stop for its idle time;
    // whatever is still in flight fails as cancelled.
    engine::HttpClient::Instance().Shutdown();
    embedded->Stop();
    embedded.reset();
}

}  // namespace shell

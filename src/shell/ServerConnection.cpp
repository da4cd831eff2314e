#include "shell/ServerConnection.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "online/ServerAddress.h"
#include "platform/services/HttpClient.h"
#include "server/Server.h"

namespace shell {
namespace {
constexpr const char* kEmbeddedHost = "127.0.0.1";
constexpr const char* kEmbeddedBase = "/krumbel/";
constexpr const char* kDatabaseFile = "server.sqlite";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::string NormaliseServerUrl(const std::string& url, std::string& error) {
    const bool http = StartsWith(url, "http://"), https = StartsWith(url, "https://");
    const size_t hostStart = http ? 7 : https ? 8 : 0;
    if (hostStart == 0 || url.size() == hostStart || url[hostStart] == '/') {
        error = "the server address must start with http:// or https:// and a host: " + url;
        return {};
    }
    if (url.find_first_of(" \t\r\n?#") != std::string::npos) {
        error = "the server address must not hold spaces, '?' or '#': " + url;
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
    // Its lines come from the server's own threads, so they go straight to stderr (the game's
    // log belongs to the main thread), marked as the server's.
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

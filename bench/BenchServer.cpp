/*
 * Starts a server on a throwaway database and points the online client at it, then takes both down
 * on destruction.
 */
#include "BenchServer.h"

#include <cstdlib>
#include <filesystem>

#include "online/ServerAddress.h"
#include "platform/services/HttpClient.h"

namespace bench {

BenchServer::BenchServer() {
    char folder[] = "/tmp/krumbel-bench-XXXXXX";
    folder_ = mkdtemp(folder) ? folder : "/tmp";
    server::ServerOptions options;
    options.db = "sqlite:" + folder_ + "/server.sqlite";
    options.log = [](std::string_view) {};
    options.limits = server::WriteLimits::None();
    server_ = std::make_unique<server::Server>(options);
    // After a failed start the base URL stays as it was and error_ holds the reason.
    if (server_->Start(error_)) online::SetServerBaseUrl(server_->BaseUrl());
}

BenchServer::~BenchServer() {
    // The client's kept-alive connection would hold the server's stop for its idle time.
    engine::HttpClient::Instance().Shutdown();
    server_->Stop();
    online::SetServerBaseUrl("");
    // The fallback is the shared /tmp, which must not be deleted.
    if (folder_ != "/tmp") std::filesystem::remove_all(folder_);
}

}  // namespace bench

#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/ServerAddress.h"
#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PreferencesStore.h"
#include "server/Server.h"
#include "shell/FrameServices.h"

// The game's own server on 127.0.0.1 at a free port with a fresh SQLite database in a folder of
// its own; the online base URL points at it while it lives. It notes the endpoint file of every
// request it answers, in order.
class LocalServer {
public:
    // parTimes as the game's embedded server has them.
    explicit LocalServer(bool parTimes = false) {
        char folderTemplate[] = "/tmp/krumbel-online-XXXXXX";
        if (!mkdtemp(folderTemplate)) {
            ADD_FAILURE() << "no temporary folder";
            return;
        }
        folder = folderTemplate;
        options.db = "sqlite:" + folder + "/server.sqlite";
        // As the game's embedded server, which only its own player uses.
        options.limits = server::WriteLimits::None();
        options.parTimes = parTimes;
        options.base = kBase;
        // "POST /krumbel/db_insert_score.php 200 0.21 ms": the file is kept.
        options.log = [this](std::string_view line) {
            const size_t at = line.find(kBase);
            if (at == std::string_view::npos) return;
            const std::string_view rest = line.substr(at + std::string_view(kBase).size());
            std::lock_guard lock(mutex);
            requests.emplace_back(rest.substr(0, rest.find(' ')));
        };
        Start();
    }

    ~LocalServer() {
        online::SetServerBaseUrl("");
        Stop();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }

    void Stop() {
        // The client's kept-alive connection would hold the server's stop for its idle time.
        engine::HttpClient::Instance().Shutdown();
        if (server) server->Stop();
    }

    // A stopped server started again on the same database (at another port).
    void Start() {
        server = std::make_unique<server::Server>(options);
        std::string error;
        if (!server->Start(error)) {
            ADD_FAILURE() << error;
            return;
        }
        online::SetServerBaseUrl(server->BaseUrl());
    }

    // The endpoint files asked for since the last call, in order.
    std::vector<std::string> TakeRequests() {
        std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

private:
    static constexpr const char* kBase = "/krumbel/";
    std::string folder;
    server::ServerOptions options;
    std::unique_ptr<server::Server> server;
    std::mutex mutex;
    std::vector<std::string> requests;
};

// Runs frames, each a little apart for the server's answers, until the condition holds; false
// when it did not within a few seconds.
inline bool StepUntilAnswered(const std::function<void()>& step,
                              const std::function<bool()>& condition) {
    for (int frame = 0; frame < 3000; ++frame) {
        if (condition()) return true;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

// A LocalServer and a world whose frames hand its answers over, for client tests that talk to
// the real thing. The preferences are a fresh installation.
class RealServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(nullptr);
        server = std::make_unique<LocalServer>();
        shell::InstallFrameServices(world);
    }

    void TearDown() override {
        server.reset();
        engine::Preferences::SetCurrent(nullptr);
    }

    // Steps frames until the request is done (bounded by the client's own time-outs).
    bool Await(const std::shared_ptr<engine::HttpRequest>& request) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
            world.Step();
            if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return request->IsDone();
    }

    // Awaits the request and returns its answer, failing the test if it failed.
    std::string Answer(const std::shared_ptr<engine::HttpRequest>& request) {
        EXPECT_TRUE(Await(request));
        EXPECT_FALSE(request->Failed()) << request->Error() << ": " << request->Text();
        return request->Text();
    }

    std::unique_ptr<LocalServer> server;
    engine::World world;
};

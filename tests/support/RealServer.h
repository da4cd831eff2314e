#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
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
// its own, and a world whose frames hand its answers over, for client tests that talk to the
// real thing. The online base URL points at it for the fixture's life; the preferences are a
// fresh installation.
class RealServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char folderTemplate[] = "/tmp/krumbel-online-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        folder = folderTemplate;
        server::ServerOptions options;
        options.db = "sqlite:" + folder + "/server.sqlite";
        options.log = [](std::string_view) {};
        // As the game's embedded server, which only its own player uses.
        options.limits = server::WriteLimits::None();
        server = std::make_unique<server::Server>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        online::SetServerBaseUrl(server->BaseUrl());
        engine::Preferences::SetCurrent(nullptr);
        shell::InstallFrameServices(world);
    }

    void TearDown() override {
        online::SetServerBaseUrl("");
        engine::HttpClient::Instance().Shutdown();
        if (server) server->Stop();
        engine::Preferences::SetCurrent(nullptr);
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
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

    std::string folder;
    std::unique_ptr<server::Server> server;
    engine::World world;
};

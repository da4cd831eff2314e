/*
 * Checks how the game settles on its server: a configured address is normalised and used, none at
 * all starts a server inside the process, and a failed start leaves the game without an address.
 * Open makes the choice, and its effect is read back through online::ServerBaseUrl, which is
 * shared by the whole process. Close takes the address away again, so TearDown calls it to keep
 * one test's address out of the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "online/BoardsClient.h"
#include "online/ServerAddress.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "server/Server.h"
#include "shell/FrameServices.h"
#include "shell/ServerConnection.h"

namespace {

TEST(ServerConnectionTest, AConfiguredAddressMustBeWellFormedHttpAndEndsInASlash) {
    // Each pair is the address given and the form expected, empty when it must be refused. A
    // missing final slash is added, while a query, a space, a user name or a port such as 0 or
    // 99999 is refused. Brackets are accepted only around an IPv6 address.
    const std::pair<const char*, const char*> cases[] = {
        {"https://games.example.org/krumbel/", "https://games.example.org/krumbel/"},
        {"http://127.0.0.1:8080/krumbel", "http://127.0.0.1:8080/krumbel/"},
        {"http://host", "http://host/"},
        {"ftp://host/krumbel/", ""},
        {"games.example.org/krumbel/", ""},
        {"http://", ""},
        {"http:///krumbel/", ""},
        {"http://host/krumbel/?x=1", ""},
        {"http://host/my folder/", ""},
        {"http://[::1]:8080/krumbel/", "http://[::1]:8080/krumbel/"},
        {"http://[::1]", "http://[::1]/"},
        {"https://host:443", "https://host:443/"},
        {"http://[::1", ""},
        {"http://[::1]x/", ""},
        {"http://[host]/", ""},
        {"http://host:99999/", ""},
        {"http://host:0/", ""},
        {"http://host:/", ""},
        {"http://host:80x/", ""},
        {"http://:8080/", ""},
        {"http://user@host/", ""},
        {"http://ho<st/", ""},
    };
    for (const auto& [url, normal] : cases) {
        std::string error;
        EXPECT_EQ(shell::NormaliseServerUrl(url, error), normal) << url;
        // An error text and a usable address exclude each other: a refusal must give a reason, and
        // a success must leave the error empty.
        EXPECT_EQ(error.empty(), normal[0] != '\0') << url << ": " << error;
    }
}

class EmbeddedServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folder.
        // Only the path is made here, not the folder.
        folder = std::filesystem::temp_directory_path() /
                 ("krumbel-embedded-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        shell::InstallFrameServices(world);
    }
    void TearDown() override {
        // Closed before the folder is removed, because the embedded server keeps its database
        // there. A test may have closed the connection already, so a second Close must do no harm.
        connection.Close();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    engine::World world;
    shell::ServerConnection connection;
};

TEST_F(EmbeddedServerTest, WithoutAnAddressTheGameRunsItsOwnServerOnLoopback) {
    // The data folder does not exist yet on a first run.
    const std::string dataDir = (folder / "krumbel").string();
    std::string error;
    ASSERT_TRUE(connection.Open("", dataDir, error)) << error;
    EXPECT_TRUE(connection.IsEmbedded());
    // The port is not fixed in the test, so only the start of the address is compared; searching
    // backwards from position 0 can match nowhere else.
    EXPECT_EQ(online::ServerBaseUrl().rfind("http://127.0.0.1:", 0), 0u) << online::ServerBaseUrl();
    EXPECT_EQ(online::ServerBaseUrl().back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/server.sqlite"));
    // The one line a player sees names where its web pages are.
    EXPECT_TRUE(engine::Log::Contains("with its web pages: " + online::ServerBaseUrl()));

    // Requests go through the ordinary client, frames running on while they are out.
    auto request = online::RequestNewBoardId("abc123");
    // At most 5000 frames with 200 microseconds of sleep each, so a lost answer ends the wait
    // after a second or a little more.
    for (int frame = 0; frame < 5000 && !request->IsDone(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Failed()) << request->Error();
    EXPECT_TRUE(online::ReadNewBoardId(request->Text()));

    connection.Close();
    EXPECT_EQ(online::ServerBaseUrl(), "");
    EXPECT_FALSE(connection.IsEmbedded());
}

// Its one player may make more new boards than a public server allows one address.
TEST_F(EmbeddedServerTest, TheEmbeddedServerLimitsNoWrites) {
    std::string error;
    ASSERT_TRUE(connection.Open("", (folder / "krumbel").string(), error)) << error;
    // Twice the public limit for new boards, one request after another, so the run goes well past
    // the point where a public server would refuse.
    for (int i = 0; i < 2 * server::WriteLimits::Public().newBoards; ++i) {
        auto request = online::RequestNewBoardId("player" + std::to_string(i));
        for (int frame = 0; frame < 5000 && !request->IsDone(); ++frame) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(request->IsDone());
        ASSERT_FALSE(request->Failed()) << i << ": " << request->Error() << " " << request->Text();
    }
}

TEST_F(EmbeddedServerTest, AConfiguredAddressIsUsedAndNothingStarts) {
    std::string error;
    // No request is sent, so the host need not exist.
    ASSERT_TRUE(connection.Open("https://games.example.org/krumbel/", folder.string(), error));
    EXPECT_FALSE(connection.IsEmbedded());
    EXPECT_EQ(online::ServerBaseUrl(), "https://games.example.org/krumbel/");
    EXPECT_FALSE(std::filesystem::exists(folder / "server.sqlite"));
}

TEST_F(EmbeddedServerTest, ADatabaseThatCannotOpenLeavesTheGameOffline) {
    // A file where the data folder should be.
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is on disk before Open
    // tries to use its path as a folder.
    std::ofstream(folder / "taken") << "not a folder";
    std::string error;
    EXPECT_FALSE(connection.Open("", (folder / "taken").string(), error));
    EXPECT_NE(error.find("embedded server"), std::string::npos) << error;
    EXPECT_EQ(online::ServerBaseUrl(), "");
    EXPECT_FALSE(connection.IsEmbedded());
}

}  // namespace

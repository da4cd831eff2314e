#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The windowed game for a few frames on an invisible window, with its data and settings folders
// in a temporary home, so the run sees a first start.
class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("krumbel-first-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(home / "config" / "krumbel");
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    // Returns the exit status; the output goes to out.
    int Run(const std::string& args, std::string& out) {
        const std::string cmd = "XDG_DATA_HOME=" + (home / "data").string() +
                                " XDG_CONFIG_HOME=" + (home / "config").string() +
                                " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                KRUMBEL_BINARY + " --software --frames 3 --screenshot " +
                                (home / "shot.png").string() + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        const int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path home;
};

TEST_F(FirstRunTest, WithoutAServerAddressTheGameStartsItsOwnServer) {
    std::string out;
    ASSERT_EQ(Run("", out), 0) << out;
    EXPECT_TRUE(std::filesystem::exists(home / "data" / "krumbel" / "server.sqlite")) << out;
    EXPECT_EQ(out.find("warning:"), std::string::npos) << out;
}

TEST_F(FirstRunTest, AConfiguredServerIsUsedInsteadOfTheEmbeddedOne) {
    std::ofstream(home / "config" / "krumbel" / "settings.ini")
        << "server_url = http://127.0.0.1:9/krumbel/\n";
    std::string out;
    ASSERT_EQ(Run("", out), 0) << out;
    EXPECT_FALSE(std::filesystem::exists(home / "data" / "krumbel" / "server.sqlite")) << out;

    // A bad --server is a usage error, whatever the settings file holds.
    out.clear();
    EXPECT_EQ(Run("--server ftp://127.0.0.1/", out), 2);
    EXPECT_NE(out.find("must start with http:// or https://"), std::string::npos) << out;
}

}  // namespace

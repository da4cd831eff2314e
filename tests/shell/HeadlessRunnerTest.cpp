#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/Json.h"

namespace {

struct RunResult {
    int status = -1;
    std::string out;
};

// Runs the game binary headless and captures stdout and stderr together.
RunResult RunGame(const std::string& args) {
    RunResult r;
    const std::string cmd = std::string(KRUMBEL_BINARY) + " --headless " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("krumbel-headless-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(HeadlessRunnerTest, PlaysABoardWithInputAndDumpsTheState) {
    const auto board = Write("walk.board", "goal 0\nmap\n######\n#P..G#\n######\n");
    const auto input = Write("walk.input", "0 press right\n");
    RunResult r =
        RunGame("--board " + board + " --input " + input + " --steps 60 --seed 3 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto line = r.out.substr(r.out.find("{\"step\""));
    auto json = engine::JsonValue::Parse(line.substr(0, line.find('\n')));
    ASSERT_TRUE(json) << r.out;
    EXPECT_EQ(json->GetInt("step"), 60);
    EXPECT_NE(line.find("\"enteredGate\":true"), std::string::npos);
    EXPECT_NE(line.find("\"gateOpened\":true"), std::string::npos);
    auto elements = json->Get("elements");
    ASSERT_TRUE(elements.IsArray());
    // Sorted by name: bricks first, no soil left, the player on the gate.
    EXPECT_EQ(elements.At(0).GetString("name"), "Brick");
    bool sawPlayer = false;
    for (size_t i = 0; i < elements.Size(); ++i) {
        EXPECT_NE(elements.At(i).GetString("name"), "Grass");
        if (elements.At(i).GetString("name") == "Player") {
            sawPlayer = true;
            EXPECT_FLOAT_EQ(elements.At(i).GetFloat("x"), 4);
        }
    }
    EXPECT_TRUE(sawPlayer);
}

TEST_F(HeadlessRunnerTest, DumpEveryWritesOneLinePerInterval) {
    const auto board = Write("b.board", "map\n###\n#P#\n###\n");
    const auto dump = (dir / "out.json").string();
    RunResult r = RunGame("--board " + board + " --steps 10 --dump-every 4 --dump " + dump);
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(dump);
    std::string line;
    std::vector<long> steps;
    while (std::getline(in, line)) steps.push_back(engine::JsonValue::Parse(line)->GetInt("step"));
    EXPECT_EQ(steps, (std::vector<long>{4, 8, 10}));
}

TEST_F(HeadlessRunnerTest, BadInputExitsTwoWithOneLine) {
    const auto good = Write("good.board", "map\n#P#\n");
    struct Case {
        std::string args;
        std::string expected;
    };
    const Case cases[] = {
        {"--board " + Write("bad.board", "map\n#P#\n#?#\n"),
         "bad.board:3:2: unknown cell character"},
        {"--board " + Write("nomap.board", "goal 1\n"), "nomap.board:1:1: missing 'map'"},
        {"--board " + Write("bin.board", std::string("map\n\0\xff\xfe", 7)),
         "bin.board:2:1: unexpected"},
        {"--board " + good + " --input " + Write("bad.input", "3 press nowhere\n"),
         "bad.input:1:9:"},
        {"--board " + good + " --steps -5", "--steps takes a whole number"},
        {"--board " + (dir / "missing.board").string(), "cannot read board file"},
        {"--scene no_such_scene", "unknown scene no_such_scene"},
        {"--board " + good + " --scene 01_level_1", "give exactly one of"},
        {"--board", "option --board needs a value"},
        {"--board " + good + " --frobnicate 1", "unknown option --frobnicate"},
        {"--board " + good + " --server ftp://host/", "must start with http:// or https://"},
    };
    for (const auto& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
}

TEST_F(HeadlessRunnerTest, BuildsANamedSceneAndKeepsPreferencesInTheDataDir) {
    const auto data = (dir / "data").string();
    RunResult r = RunGame("--scene 01_level_1 --steps 5 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.sqlite"));
}

}  // namespace

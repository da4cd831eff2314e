/*
 * Runs the real game binary as a child process and judges it by its exit status, its output and
 * the files it leaves. Tests write their boards and inputs into a folder of their own, pass the
 * paths to RunGame and then search the captured text or parse the JSON dump in it. Status 0 is a
 * finished run, and 2 is refused input or a dump that could not be written. Refused input must
 * give exactly one line of output, which is why stdout and stderr are captured together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/Json.h"

namespace {

struct RunResult {
    // Stays -1 when the process could not be started, and becomes -1 when it did not exit
    // normally, so neither can be taken for an exit status.
    int status = -1;
    std::string out;
};

// Runs the game binary (headless unless told otherwise) and captures stdout and stderr together.
RunResult RunGame(const std::string& args, bool headless = true) {
    RunResult r;
    const std::string cmd =
        std::string(KRUMBEL_BINARY) + (headless ? " --headless " : " ") + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // The output is read to its end first: a child blocked on a full pipe would never exit, and
    // pclose waits for it.
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // Writes a file into the test's folder and returns its path for the command line. Binary mode
    // keeps zero and other odd bytes as given, and the temporary stream closes at the end of its
    // statement, so the file is complete before the game starts.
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
    // The player starts in column 1 and the gate is in column 4, counted from 0. With a goal of 0
    // nothing has to be collected, so holding right for 60 steps is enough to open the gate and
    // reach it.
    const auto board = Write("walk.board", "goal 0\nmap\n######\n#P..G#\n######\n");
    const auto input = Write("walk.input", "0 press right\n");
    RunResult r =
        RunGame("--board " + board + " --input " + input + " --steps 60 --seed 3 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    // Log lines may come before the dump, so the JSON is cut out from its first key to the end of
    // its line.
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
            // Column 4 is the gate's: the player went from x 1 to x 4.
            EXPECT_FLOAT_EQ(elements.At(i).GetFloat("x"), 4);
        }
    }
    // Without this the test would pass on a dump that has no player at all, as the position is
    // checked just inside the loop.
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
    // Steps 4 and 8 come from the interval; 10 is no multiple of 4 and is there because the final
    // state is written too.
    EXPECT_EQ(steps, (std::vector<long>{4, 8, 10}));
}

// Arguments and a fragment of the one-line error they must give.
struct Case {
    std::string args;
    std::string expected;
};

TEST_F(HeadlessRunnerTest, BadInputExitsTwoWithOneLine) {
    const auto good = Write("good.board", "map\n#P#\n");
    // Positions in the messages are line and column, both from 1: in "3 press nowhere" the bad
    // word begins at column 9. The binary board passes its length of 7 because the zero byte would
    // otherwise end the string after "map" and its line break. The huge board is 5 MiB against a
    // limit of 4, and /dev/zero has no end, so it must be refused by its kind. Level 4294967297 is
    // 2 to the power 32 plus 1, which would turn into level 1 if cut to 32 bits.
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
        {"--board /dev/zero", "board file /dev/zero is not a regular file"},
        {"--board " + dir.string(), "board file " + dir.string() + " is a folder"},
        {"--board " + good + " --input " + dir.string(),
         "input file " + dir.string() + " is a folder"},
        {"--board " + Write("huge.board", "map\n" + std::string(5 << 20, '#') + "\n"),
         "huge.board is larger than 4 MiB"},
        {"--board " + good + " --data-dir " + good, "data folder " + good + " is not a folder"},
        {"--board " + good + " --data-dir " + good + "/sub", "cannot make data folder"},
        // A folder where no file can be made, even by root.
        {"--board " + good + " --data-dir /proc", "cannot use /proc/prefs.sqlite: open:"},
        {"--scene 01_level_+1",
         "unknown classic level 01_level_+1 (the classic levels are 01_level_1 to"},
        {"--scene 01_level_4294967297", "unknown classic level 01_level_4294967297"},
        {"--scene 01_level_99999", "unknown classic level 01_level_99999"},
    };
    for (const auto& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
        // The first line break must be the last character. An empty output would pass this as
        // well, since npos equals 0 minus 1, so the search for the fragment above is needed too.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
}

TEST_F(HeadlessRunnerTest, TheWindowedGameRefusesBadFilesAndLevelsInOneLine) {
    // The blank line in blank.board counts as inside the map because another row follows it.
    const Case cases[] = {
        {"--board /dev/zero", "board file /dev/zero is not a regular file"},
        {"--board " + dir.string(), "is a folder"},
        {"--board " + Write("blank.board", "map\n#P#\n\n###\n"),
         "blank.board:3:1: blank line inside the map"},
        {"--scene 01_level_+1", "unknown classic level 01_level_+1"},
    };
    for (const auto& c : cases) {
        // Passing false leaves out --headless, so these errors have to come before any window is
        // needed.
        RunResult r = RunGame(c.args, false);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
}

TEST_F(HeadlessRunnerTest, ADumpThatCannotBeWrittenFailsTheRun) {
    const auto board = Write("b.board", "map\n###\n#P#\n###\n");
    // Covers both ways of writing: the one dump at the end, and a dump after each step.
    for (const char* every : {"", " --dump-every 1"}) {
        // On Linux /dev/full can be opened, but each write to it fails for lack of space, so the
        // error shows up while writing and not while opening.
        RunResult r = RunGame("--board " + board + " --steps 3 --dump /dev/full" + every);
        EXPECT_EQ(r.status, 2) << r.out;
        // The run's own log lines come first; the failure is the one last line.
        const std::string last = "krumbel: cannot write dump /dev/full: No space left on device\n";
        // Keeps the start position below from wrapping round when the output is shorter than the
        // message.
        ASSERT_GE(r.out.size(), last.size()) << r.out;
        EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last) << r.out;
    }
}

TEST_F(HeadlessRunnerTest, ADumpNeverOverwritesTheDataFolder) {
    const auto board = Write("b.board", "map\n###\n#P#\n###\n");
    const auto data = (dir / "data").string();
    // This first run creates the prefs.sqlite that the later runs must leave alone.
    ASSERT_EQ(RunGame("--board " + board + " --steps 1 --data-dir " + data).status, 0);
    const auto prefs = data + "/prefs.sqlite";
    const auto size = std::filesystem::file_size(prefs);
    // SQLite may keep a -wal and a -shm file beside the database, and they count as part of it.
    // The last target goes through "..", so comparing the paths as plain text would miss it.
    for (const std::string& target : {prefs, prefs + "-wal", data + "/../data/prefs.sqlite-shm"}) {
        RunResult r = RunGame("--board " + board + " --data-dir " + data + " --dump " + target);
        EXPECT_EQ(r.status, 2) << target << "\n" << r.out;
        EXPECT_NE(r.out.find("would overwrite the data folder's prefs.sqlite"), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
    // An unchanged size shows that no refused run had already emptied the file before it gave its
    // error.
    EXPECT_EQ(std::filesystem::file_size(prefs), size);
}

TEST_F(HeadlessRunnerTest, ABoardFilesLivesAreNeverStored) {
    const auto data = (dir / "data").string();
    const auto lives = Write("lives.board", "lives 5\nmap\n###\n#P#\n###\n");
    // Both runs share one data folder, so a stored 5 from the first would show up in the second,
    // whose board names no lives.
    const auto plain = Write("plain.board", "map\n###\n#P#\n###\n");
    RunResult r = RunGame("--board " + lives + " --steps 2 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"extraLives\":5"), std::string::npos) << r.out;
    r = RunGame("--board " + plain + " --steps 2 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"extraLives\":0"), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, BuildsANamedSceneAndKeepsPreferencesInTheDataDir) {
    const auto data = (dir / "data").string();
    RunResult r = RunGame("--scene 01_level_1 --steps 5 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.sqlite"));
}

TEST_F(HeadlessRunnerTest, TimeChallengeSceneGeneratesItsBoardAndRunsItsClock) {
    // Level 1 in a fresh store: the help picture of a first play would hold the clock, but a
    // run without a window counts it as read. The player never moves, and nothing can reach
    // them in their soil corner, so only the clock ends the play: 30 units last 1200 steps.
    for (const auto& [steps, over] : {std::pair{1199, false}, std::pair{1200, true}}) {
        // 1200 steps for 30 units make 40 steps a unit. Step 1199 is the last one before the clock
        // runs out, so the pair pins the end to the exact step.
        RunResult r = RunGame("--scene 01_time --seed 5 --dump - --steps " + std::to_string(steps));
        ASSERT_EQ(r.status, 0) << r.out;
        const auto line = r.out.substr(r.out.find("{\"step\""));
        auto json = engine::JsonValue::Parse(line.substr(0, line.find('\n')));
        ASSERT_TRUE(json) << r.out;
        EXPECT_NE(line.find(over ? "\"gameOver\":true" : "\"gameOver\":false"), std::string::npos)
            << steps;
        auto elements = json->Get("elements");
        int bricks = 0;
        for (size_t i = 0; i < elements.Size(); ++i)
            bricks += elements.At(i).GetString("name") == "Brick";
        // The border of a 10 x 10 square has 4 * 10 - 4 = 36 cells, as each corner belongs to two
        // sides. A brick placed inside the board would raise the count.
        EXPECT_EQ(bricks, 36) << "the frame of a 10 x 10 board";
    }
}

}  // namespace

/*
 * Starts the built game binary as a child process and judges it from outside, by its exit status,
 * its printed text and its JSON state dumps. A test writes board and input files into a temporary
 * folder of its own, passes their paths on the command line through RunGame, then reads the result
 * from the captured output ("--dump -") or from a file in that folder. Runs given the same
 * --data-dir share a preferences store, which is how the tests see what one run leaves for the
 * next. Bad arguments and failed writes are expected to end with status 2 and a message that says
 * what went wrong.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Json.h"

namespace {

// The status stays -1 unless the child exits normally, so a run that could not be started is never
// taken for a success (0) or a refused argument (2).
struct RunResult {
    int status = -1;
    std::string out;
};

// Runs the game binary (headless unless told otherwise) and captures stdout and stderr together.
RunResult RunGame(const std::string& args, bool headless = true) {
    // The arguments are pasted into a shell command without quotes, so a path or value in them
    // must not hold spaces or characters the shell would act on.
    RunResult r;
    // Dumps hold the texts on screen: English, whatever the machine's language.
    const std::string cmd = "LC_ALL=C " + std::string(KRUMBEL_BINARY) +
                            (headless ? " --headless " : " ") + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // The loop reads until the child closes its output. Closing the pipe earlier could end a child
    // that is still printing and lose its real exit status.
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose waits for the child and returns a wait status, not the exit code: on Linux an exit
    // with 2 arrives as 512, and WEXITSTATUS turns it back into 2.
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The dump lines of a run, parsed.
std::vector<engine::JsonValue> DumpLines(const std::string& out) {
    std::vector<engine::JsonValue> lines;
    // Searching for the marker instead of going line by line skips log lines that share the
    // captured output.
    for (size_t at = out.find("{\"step\""); at != std::string::npos;
         at = out.find("{\"step\"", at + 1)) {
        // If the last line has no newline, find gives npos and the length is still larger than the
        // rest, so substr takes everything up to the end. A line that does not parse is dropped
        // without a word, which is why callers check the number of dumps first.
        auto json = engine::JsonValue::Parse(out.substr(at, out.find('\n', at) - at));
        if (json) lines.push_back(*json);
    }
    return lines;
}

// Copies the texts of one dump into plain strings, so that a test can look for a whole text with
// std::find instead of a fragment of the JSON line.
std::vector<std::string> TextsOf(const engine::JsonValue& dump) {
    std::vector<std::string> texts;
    const engine::JsonValue list = dump.Get("texts");
    for (size_t i = 0; i < list.Size(); ++i) texts.push_back(list.At(i).AsString());
    return texts;
}

// Gives each test a folder for its boards, inputs, dumps and data, and removes it with whatever
// the runs left inside.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    // Returns the full path, ready for a command line. The stream is a temporary that closes at
    // the end of its statement, so the file is complete before the binary opens it. Binary mode
    // keeps the bytes as given, which the board with a zero byte needs.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("krumbel-headless-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Walks the player through soil into the gate. Columns count from 0: the player starts at x 1,
// soil lies at 2 and 3 and the gate stands at 4. The script never releases right, so the key stays
// held for the whole run.
TEST_F(HeadlessRunnerTest, PlaysABoardWithInputAndDumpsTheState) {
    const auto board = Write("walk.board", "goal 0\nmap\n######\n#P..G#\n######\n");
    const auto input = Write("walk.input", "0 press right\n");
    RunResult r =
        RunGame("--board " + board + " --input " + input + " --steps 60 --seed 3 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    // Log lines may come before the dump, so the text is cut at the marker, and at the next
    // newline below, before it is parsed.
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
    // The position is checked inside the loop and would pass unnoticed if the dump listed no
    // player at all; this flag closes that gap.
    bool sawPlayer = false;
    for (size_t i = 0; i < elements.Size(); ++i) {
        // Soil is listed as Grass. Both soil cells lay in the player's way, so none may be left
        // after the walk.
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
    // A dump file of its own holds nothing but dump lines, so each line can be parsed without
    // looking for the marker.
    const auto dump = (dir / "out.json").string();
    RunResult r = RunGame("--board " + board + " --steps 10 --dump-every 4 --dump " + dump);
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(dump);
    std::string line;
    std::vector<long> steps;
    while (std::getline(in, line)) steps.push_back(engine::JsonValue::Parse(line)->GetInt("step"));
    // With an interval of 4 the lines fall on steps 4 and 8. The end state at step 10 is written
    // too, although 10 is not a multiple of 4.
    EXPECT_EQ(steps, (std::vector<long>{4, 8, 10}));
}

// Arguments and a fragment of the one-line error they must give.
struct Case {
    std::string args;
    // Only a part of the message, so that a row need not spell out the temporary folder that
    // stands before the file name.
    std::string expected;
};

// The level names probe the number parsing: "+1" is a form that common number parsers accept, and
// 4294967297 is 2^32 + 1, which would turn into level 1 if it were cut to 32 bits. Both must be
// refused as unknown levels.
TEST_F(HeadlessRunnerTest, BadInputExitsTwoWithOneLine) {
    // A well-formed board, so that a row using it can fail only by its other argument.
    const auto good = Write("good.board", "map\n#P#\n");
    // Positions are line:column, counted from 1. In bad.board the '?' is the second character of
    // the third line, so 3:2; in bad.input "nowhere" starts after "3 press ", so 1:9. The binary
    // board passes its length of 7 because a string built from the literal alone would end at the
    // zero byte. The huge board has a row of 5 << 20 characters, 5 MiB against the limit of 4.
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
        {"--board " + good + " --server http://[::1", "http://[::1 has a malformed IPv6 host"},
        {"--board " + good + " --server http://host:99999/", "needs a port from 1 to 65535"},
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
        // The first newline must be the last character, which means exactly one line. For empty
        // output both sides are npos and this check would pass; the search for the expected text
        // above catches that case.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
}

TEST_F(HeadlessRunnerTest, TheWindowedGameRefusesBadFilesAndLevelsInOneLine) {
    const Case cases[] = {
        {"--board /dev/zero", "board file /dev/zero is not a regular file"},
        {"--board " + dir.string(), "is a folder"},
        {"--board " + Write("blank.board", "map\n#P#\n\n###\n"),
         "blank.board:3:1: blank line inside the map"},
        {"--scene 01_level_+1", "unknown classic level 01_level_+1"},
        {"--server http://[::1", "the server address http://[::1 has a malformed IPv6 host"},
        {"--server http://host:99999/", "needs a port from 1 to 65535"},
    };
    for (const auto& c : cases) {
        RunResult r = RunGame(c.args, false);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
}

// Writes to the Linux device /dev/full fail with "No space left on device", which stands in for a
// full disk without filling one.
TEST_F(HeadlessRunnerTest, ADumpThatCannotBeWrittenFailsTheRun) {
    const auto board = Write("b.board", "map\n###\n#P#\n###\n");
    // The first run writes only its end state, the second a line after each step, so a failed
    // write is tested at the end of a run and during it.
    for (const char* every : {"", " --dump-every 1"}) {
        RunResult r = RunGame("--board " + board + " --steps 3 --dump /dev/full" + every);
        EXPECT_EQ(r.status, 2) << r.out;
        // The run's own log lines come first; the failure is the one last line.
        const std::string last = "krumbel: cannot write dump /dev/full: No space left on device\n";
        // Without this stop a shorter output would make the subtraction below wrap around, and
        // substr would throw instead of showing what was printed.
        ASSERT_GE(r.out.size(), last.size()) << r.out;
        EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last) << r.out;
    }
}

TEST_F(HeadlessRunnerTest, ADumpNeverOverwritesTheDataFolder) {
    const auto board = Write("b.board", "map\n###\n#P#\n###\n");
    const auto data = (dir / "data").string();
    // The first run fills the data folder, so there is a real prefs.sqlite to protect and to
    // measure.
    ASSERT_EQ(RunGame("--board " + board + " --steps 1 --data-dir " + data).status, 0);
    const auto prefs = data + "/prefs.sqlite";
    const auto size = std::filesystem::file_size(prefs);
    // The targets are the store itself and the two side files SQLite keeps next to a database in
    // WAL mode. The last one is spelled through "..", so comparing the paths as plain text would
    // not be enough to refuse it.
    for (const std::string& target : {prefs, prefs + "-wal", data + "/../data/prefs.sqlite-shm"}) {
        RunResult r = RunGame("--board " + board + " --data-dir " + data + " --dump " + target);
        EXPECT_EQ(r.status, 2) << target << "\n" << r.out;
        EXPECT_NE(r.out.find("would overwrite the data folder's prefs.sqlite"), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
    // The refusal has to come before the file is opened for writing: a dump that had already cut
    // it to nothing would show here.
    EXPECT_EQ(std::filesystem::file_size(prefs), size);
}

// Both runs use one data folder. The first board brings 5 lives, the second names none and must
// start with 0; a stored 5 would show up in the second dump.
TEST_F(HeadlessRunnerTest, ABoardFilesLivesAreNeverStored) {
    const auto data = (dir / "data").string();
    const auto lives = Write("lives.board", "lives 5\nmap\n###\n#P#\n###\n");
    const auto plain = Write("plain.board", "map\n###\n#P#\n###\n");
    RunResult r = RunGame("--board " + lives + " --steps 2 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"extraLives\":5"), std::string::npos) << r.out;
    r = RunGame("--board " + plain + " --steps 2 --data-dir " + data + " --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"extraLives\":0"), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, ASaveThatFailsExitsTwoAndStoresNeitherTimeNorUnlock) {
    // A data folder whose file takes the best time but refuses the unlock, as a disk filling up
    // between the two writes would.
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    sqlite3* db = nullptr;
    // The table and its trigger are made before the game opens the file, so the trigger is in
    // place at the game's first write. The key in it must match the stored key letter for letter,
    // or the unlock would go through and the run would succeed.
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                     "CREATE TRIGGER full BEFORE INSERT ON prefs "
                     "WHEN new.key = 'classic_level_unclocked' "
                     "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the run, so this connection cannot hold a lock on the file the child is about
    // to write.
    sqlite3_close(db);
    const auto board = Write("7.board", "goal 0\nmap\n####\n#PG#\n####\n");
    const auto input = Write("walk.input", "0 press right\n");
    RunResult r = RunGame("--board " + board + " --input " + input + " --steps 80 --data-dir " +
                          data.string());
    EXPECT_EQ(r.status, 2) << r.out;
    // The whole output is compared, not a part of it: with no --dump the error must be the only
    // thing printed.
    EXPECT_EQ(r.out, "krumbel: cannot save progress to " + data.string() +
                         "/prefs.sqlite: database or disk is full\n");
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // Stays -1 if the query fails, so an unreadable store cannot pass for an empty one.
    int rows = -1;
    // SQLite calls the function once for each result row, here one, with the values as text and
    // the address of rows as its first argument. Returning 0 lets the query go on; another value
    // would abort it.
    sqlite3_exec(
        db, "SELECT count(*) FROM prefs",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    // The best time alone would have been accepted, so an empty table shows that both writes stand
    // or fall together.
    EXPECT_EQ(rows, 0) << "the best time went with the unlock";
}

TEST_F(HeadlessRunnerTest, DebugLinesShowOnlyWhenVerbose) {
    const std::string args = "--scene 01_level_1 --steps 2";
    RunResult r = RunGame(args);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "") << "a quiet run prints nothing";
    r = RunGame(args + " --verbose");
    ASSERT_EQ(r.status, 0) << r.out;
    // Log lines stay Polish even under LC_ALL=C, unlike the texts on screen.
    EXPECT_NE(r.out.find("Diamentów na scenie: "), std::string::npos) << r.out;
    // The child inherits the environment of the test process, so setting the variable here reaches
    // it. It is cleared right after the run, before a check can end the test, or later runs from
    // this process would print debug lines too.
    setenv("KRUMBEL_VERBOSE", "1", 1);
    r = RunGame(args);
    unsetenv("KRUMBEL_VERBOSE");
    EXPECT_NE(r.out.find("Diamentów na scenie: "), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, HelpPrintsTheUsageOfTheReadme) {
    RunResult r = RunGame("--help", false);
    EXPECT_EQ(r.status, 0) << r.out;
    // Looking backwards from position 0 can match only at 0, so this asks whether the output
    // starts with the usage line.
    EXPECT_EQ(r.out.rfind("usage: krumbel ", 0), 0u) << r.out;
    // Every option of the README's two usage blocks is in it.
    std::ifstream readme(std::string(KRUMBEL_SOURCE_DIR) + "/README.md");
    std::set<std::string> options;
    // Turned on by a line that starts a usage command and off by the next empty line, so options
    // named elsewhere in the README are not collected.
    bool inUsage = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("    build/krumbel [", 0) == 0 ||
            line.rfind("    krumbel --headless", 0) == 0)
            inUsage = true;
        else if (line.empty())
            inUsage = false;
        if (!inUsage) continue;
        // From "[--dump-every N]" this takes "--dump-every": lower-case letters and hyphens belong
        // to the name, and a space, bracket or digit ends it.
        const std::regex option("--[a-z-]+");
        for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
            options.insert(it->str());
    }
    // Keeps the loop below from passing on an empty set, for instance when the README cannot be
    // opened or its usage blocks are indented differently.
    EXPECT_GE(options.size(), 20u);
    for (const auto& option : options)
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " is not in:\n" << r.out;
}

TEST_F(HeadlessRunnerTest, BuildsANamedSceneAndKeepsPreferencesInTheDataDir) {
    // The folder does not exist yet; the run has to make it before it can put prefs.sqlite there.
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
        // 30 units over 1200 steps are 40 steps a unit. Step 1199 must still be in play and step
        // 1200 must be over, which pins the end to a single step.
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
        // A 10 x 10 board has 100 cells and an inner field of 8 x 8 = 64, which leaves 36 for the
        // frame.
        EXPECT_EQ(bricks, 36) << "the frame of a 10 x 10 board";
    }
}

TEST_F(HeadlessRunnerTest, TheDumpShowsTheWholeBoardViewWhileItsKeyIsHeld) {
    // Level 1's 20 x 8 board on the runner's 1280 x 720 view: its width decides the fit, 21
    // cells across with the margin.
    const auto board = Write("wide.board",
                             "map\n####################\n#P................G#\n"
                             "####################\n");
    const auto input = Write("view.input", "110 press view\n290 release view\n");
    RunResult r = RunGame("--board " + board + " --input " + input +
                          " --steps 500 --dump-every 100 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto dumps = DumpLines(r.out);
    ASSERT_EQ(dumps.size(), 5u) << r.out;
    // Dumps fall on steps 100, 200, 300, 400 and 500. The key is held from 110 to 290, so index 0
    // is before the press, index 1 during it, and index 4 long enough after the release for the
    // camera to have settled.
    const engine::JsonValue before = dumps[0].Get("camera"), held = dumps[1].Get("camera"),
                            after = dumps[4].Get("camera");
    EXPECT_NEAR(before.GetFloat("size"), 6.5f, 1e-3);
    EXPECT_NEAR(before.GetFloat("x"), 1, 1e-2) << "on the digger";
    // The size is half the height of the view in cells. 21 cells across are 10.5 to each side, and
    // 10.5 * 720 / 1280 is about 5.91, so on this board the whole view is closer than the usual
    // 6.5. The middle of columns 0 to 19 is 9.5.
    EXPECT_NEAR(held.GetFloat("size"), 10.5f * 720 / 1280, 1e-3);
    EXPECT_NEAR(held.GetFloat("x"), 9.5f, 1e-3) << "the board's middle";
    EXPECT_NEAR(after.GetFloat("size"), 6.5f, 1e-3) << "back after the release";
    EXPECT_NEAR(after.GetFloat("x"), 1, 1e-2) << "back on the digger";
}

TEST_F(HeadlessRunnerTest, TheDumpShowsTheLessonAtALevelsStartAndNotAfter) {
    const std::string lesson =
        "Boulders fall once the soil below them is dug away: never wait right under one.";
    RunResult r = RunGame("--scene 01_level_2 --steps 200 --dump-every 100 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto dumps = DumpLines(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    // At 40 steps a second the dumps are taken at 2.5 s and 5 s, on either side of the 4 s the
    // lesson stays.
    const auto first = TextsOf(dumps[0]), later = TextsOf(dumps[1]);
    EXPECT_NE(std::find(first.begin(), first.end(), lesson), first.end()) << r.out;
    EXPECT_EQ(std::find(later.begin(), later.end(), lesson), later.end()) << "gone after 4 s";
}

TEST_F(HeadlessRunnerTest, TheBombKeyOfAnInputFileArmsAndFiresAtTheNearestStone) {
    // Rows count upwards from 0 at the bottom: the player is at (3, 1), the stones at (3, 3), (1,
    // 1) and (5, 1), each 2 cells away. The soil at (3, 2) keeps the upper stone from falling.
    const auto board =
        Write("bomb.board", "mode time\nmap\n#######\n#  o  #\n#  .  #\n#o P o#\n#######\n");
    // The first press arms the bomb and the second fires it. The release between them is what
    // makes the second a new press.
    const auto input =
        Write("bomb.input", "2 press bomb\n3 release bomb\n5 press bomb\n6 release bomb\n");
    RunResult r = RunGame("--board " + board + " --input " + input + " --steps 40 --dump -");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto dumps = DumpLines(r.out);
    ASSERT_EQ(dumps.size(), 1u) << r.out;
    const engine::JsonValue elements = dumps[0].Get("elements");
    std::vector<std::pair<float, float>> stones;
    for (size_t i = 0; i < elements.Size(); ++i)
        if (elements.At(i).GetString("name") == "Stone")
            stones.emplace_back(elements.At(i).GetFloat("x"), elements.At(i).GetFloat("y"));
    // With the three stones equally near, the one on the left is hit. The comparison also depends
    // on the order in which the dump lists the stones.
    EXPECT_EQ(stones, (std::vector<std::pair<float, float>>{{3, 3}, {5, 1}}));
}

}  // namespace

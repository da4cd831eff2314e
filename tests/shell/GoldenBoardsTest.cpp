#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string. For a .dump that becomes -1 in StepsOf, so a
// missing one stops the test with a message.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Applied to both sides of the comparison, so a stored dump may be broken into lines for reading.
std::string WithoutLineBreaks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

// The step count a case runs for is the one its expected dump starts with.
long StepsOf(const std::string& dump) {
    const std::string key = "{\"step\":";
    // rfind with position 0 tests for a prefix: the key must be the very first text of the dump.
    if (dump.rfind(key, 0) != 0) return -1;
    return std::strtol(dump.c_str() + key.size(), nullptr, 10);
}

// Every case in tests/boards (README.md there says how one is made): the board, played with its
// input, ends in exactly the reviewed state.
TEST(GoldenBoardsTest, EveryCaseEndsInItsReviewedState) {
    const fs::path dir = fs::path(KRUMBEL_SOURCE_DIR) / "tests" / "boards";
    std::vector<fs::path> boards;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".board") boards.push_back(entry.path());
    std::sort(boards.begin(), boards.end());
    ASSERT_FALSE(boards.empty()) << "no cases in " << dir;

    const fs::path out =
        fs::temp_directory_path() / ("krumbel-golden-" + std::to_string(::getpid()) + ".json");
    for (const fs::path& board : boards) {
        const std::string name = board.stem().string();
        const fs::path input = fs::path(board).replace_extension(".input");
        const std::string expected = ReadFile(fs::path(board).replace_extension(".dump"));
        const long steps = StepsOf(expected);
        ASSERT_GE(steps, 0) << name << ".dump does not start with {\"step\":N";
        ASSERT_TRUE(fs::exists(input)) << name << ".input is missing";

        fs::remove(out);
        // The dump holds the texts on screen: English, whatever the machine's language.
        const std::string cmd = "LC_ALL=C " + std::string(KRUMBEL_BINARY) +
                                " --headless --board '" + board.string() + "' --input '" +
                                input.string() + "' --steps " + std::to_string(steps) +
                                " --seed 1 --dump '" + out.string() + "' >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": " << cmd;
        EXPECT_EQ(WithoutLineBreaks(ReadFile(out)), WithoutLineBreaks(expected))
            << name << " ended differently; if the rule change is deliberate, regenerate " << name
            << ".dump as tests/boards/README.md says and review it";
    }
    fs::remove(out);
}

}  // namespace

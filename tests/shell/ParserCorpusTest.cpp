#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "level/BoardText.h"
#include "shell/InputScript.h"

namespace {

namespace fs = std::filesystem;

// Replays the parser corpus (tests/corpus/board, tests/corpus/input): every crasher and edge
// file found so far. Each file parses or is refused with one line naming the file, line and
// column; a file named "ok-..." must parse and one named "bad-..." must be refused. Files of
// other names (new fuzzer finds) only have to do one or the other.
void Replay(
    const std::string& folder,
    const std::function<bool(const std::string&, const std::string&, std::string&)>& parse) {
    const fs::path dir = fs::path(KRUMBEL_SOURCE_DIR) / "tests" / "corpus" / folder;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(folder + "/" + name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        const bool parsed = parse(text, name, error);
        if (name.starts_with("ok-")) {
            EXPECT_TRUE(parsed) << error;
        }
        if (name.starts_with("bad-")) {
            EXPECT_FALSE(parsed);
        }
        if (parsed) continue;
        EXPECT_EQ(error.rfind(name + ":", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_GT(error.size(), name.size() + 6) << error;
    }
    EXPECT_GT(files, 0) << "no corpus in " << dir;
}

TEST(ParserCorpusTest, BoardFiles) {
    Replay("board", [](const std::string& text, const std::string& name, std::string& error) {
        const std::optional<level::Level> board = level::ReadBoardText(text, name, error);
        if (!board) return false;
        // A board that parses covers a rectangle holding every element, and is written as a
        // text that reads back as the same level.
        EXPECT_GT(board->Height(), 0);
        EXPECT_GT(board->Width(), 0);
        for (const level::Element& e : board->Elements())
            EXPECT_TRUE(board->Bounds().Contains(e.cell));
        std::string writeError;
        const std::optional<std::string> written = level::WriteBoardText(*board, writeError);
        EXPECT_TRUE(written) << writeError;
        if (written) {
            const auto again = level::ReadBoardText(*written, name, writeError);
            EXPECT_TRUE(again && *again == *board) << *written;
        }
        return true;
    });
}

TEST(ParserCorpusTest, InputFiles) {
    Replay("input", [](const std::string& text, const std::string& name, std::string& error) {
        return shell::ParseInputScript(text, name, error).has_value();
    });
}

}  // namespace

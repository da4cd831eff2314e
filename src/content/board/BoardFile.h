#pragma once
#include <optional>
#include <string>
#include <vector>

namespace content {

// A board as written in a plain-text board file: settings, then the map, top row first.
struct BoardFile {
    struct FenceSetting {
        int x = 0, y = 0, diamondsToOpen = 0;
    };
    int goal = 0;
    std::optional<int> lives;  // extra lives of this run only (classic); never stored
    std::string mode = "classic";
    std::vector<FenceSetting> fences;
    std::vector<std::string> rows;  // top to bottom; the bottom row is y = 0

    int Width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int Height() const { return int(rows.size()); }
    // The cell character at board coordinates (x to the right, y upwards).
    char At(int x, int y) const { return rows[size_t(Height() - 1 - y)][size_t(x)]; }
};

// Parses a board file. On failure returns nothing and sets error to one line naming the file,
// line and column: "FILE:LINE:COL: message".
std::optional<BoardFile> ParseBoard(const std::string& text, const std::string& fileName,
                                    std::string& error);

// The template path of a cell character, or null for an empty cell. Unknown characters are
// rejected by the parser, so every other character has a template.
const char* TemplateForCell(char cell);

}  // namespace content

/*
 * Turns board-file text into a Level and a Level back into text. Reading has two stages:
 * ParseBoard checks the lines and gathers them in a BoardFile, then ToLevel builds the elements
 * from it. A Parser goes through the reading helpers with the current line number and the caller's
 * error string, so the first failure writes the message and ends the read. Writing asks
 * WriteProblem first whether the level fits the reader's limits, and builds text when it does.
 */
#include "level/BoardText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace level {
namespace {
// Limits that keep a hostile board file from asking for absurd boards.
constexpr int kMaxGoal = 100000;
constexpr int kMaxLives = 99;
constexpr int kMaxSide = 1000;

// A space or '_' is an empty cell; every other character names an element kind.
bool KnownCell(char c) {
    return c == ' ' || c == '_' || ByBoardChar(c) != nullptr;
}

// The file as written, before it becomes a level.
struct FenceSetting {
    int x = 0, y = 0, diamondsToOpen = 0;
};
struct BoardFile {
    int goal = 0;
    std::optional<int> lives;
    PlayMode mode = PlayMode::Classic;
    std::vector<FenceSetting> fences;
    std::vector<std::string> rows;  // top to bottom; the bottom row is y = 0

    // Taking the first row's length is enough because ParseBoard refuses rows of differing length.
    int Width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int Height() const { return int(rows.size()); }
    // Flips y, since rows[0] is the top line: with 5 rows, y = 0 reads rows[4] and y = 4 reads
    // rows[0]. There is no bounds check, so callers must stay inside Width and Height.
    char At(int x, int y) const { return rows[size_t(Height() - 1 - y)][size_t(x)]; }
};

// Holds references, so the file name and error string must outlive it. lineNo is the line an error
// will name; ParseBoard sets it back when a fault shows up later than the line it belongs to.
struct Parser {
    const std::string& fileName;
    std::string& error;
    int lineNo = 0;

    // Returns false so that a bool helper can return the call itself; ParseBoard follows it with a
    // comma and nullopt instead.
    bool Fail(int column, const std::string& message) {
        error =
            fileName + ":" + std::to_string(lineNo) + ":" + std::to_string(column) + ": " + message;
        return false;
    }
};

// Splits a settings line into words with their 1-based columns.
std::vector<std::pair<std::string, int>> Words(const std::string& line) {
    std::vector<std::pair<std::string, int>> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Blanks at the end of a line lead here; going on would add an empty word.
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // In "goal 3" the words get columns 1 and 6. A tab counts as one column.
        words.push_back({line.substr(start, i - start), int(start) + 1});
    }
    return words;
}

// Both lo and hi are allowed values. out may already hold the refused number when this returns
// false, so callers must drop it.
bool ReadInt(Parser& p, const std::pair<std::string, int>& word, int lo, int hi, int& out) {
    const auto& s = word.first;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that doesn't fit, so "3x" parses as 3 but leaves ptr
    // before the x.
    const bool whole = ptr == s.data() + s.size();
    if ((ec != std::errc() && ec != std::errc::result_out_of_range) || !whole)
        return p.Fail(word.second, "expected a whole number, found '" + s + "'");
    // A number too big for an int passes the test above to get the range message here. from_chars
    // leaves out unchanged then, so ec has to be tested as well: an old 0 in out could look valid.
    if (ec == std::errc::result_out_of_range || out < lo || out > hi)
        return p.Fail(word.second, "number " + s + " is out of range " + std::to_string(lo) + ".." +
                                       std::to_string(hi));
    return true;
}

// Control bytes are refused everywhere; bytes beyond ASCII (UTF-8 text) only from
// `textFrom` on, where a comment starts.
bool Printable(const std::string& line, size_t textFrom, Parser& p) {
    for (size_t i = 0; i < line.size(); ++i) {
        // Where char is signed, a byte beyond ASCII would be negative and pass for a control byte
        // without this cast.
        const unsigned char ch = static_cast<unsigned char>(line[i]);
        if ((ch < 0x20 && ch != '\t') || ch == 0x7f)
            return p.Fail(int(i) + 1, "unexpected control byte");
        // With no comment on the line, textFrom is npos and the whole line must be ASCII.
        if (ch > 0x7f && i < textFrom) return p.Fail(int(i) + 1, "unexpected non-ASCII byte");
    }
    return true;
}

// Bottom row first, left to right: the order a board file's elements are built in.
Level ToLevel(const BoardFile& board) {
    Level level;
    level.goal = board.goal;
    level.lives = board.lives;
    level.mode = board.mode;
    // The extent comes from the map's size, not from its elements, so empty edge rows and columns
    // still belong to the level. Its upper corner is inclusive: a map 10 wide gives maxX 9.
    level.Cover({0, 0, board.Width() - 1, board.Height() - 1});
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            const ElementKind* kind = ByBoardChar(board.At(x, y));
            // Just the two empty-cell characters can lack a kind here, as ParseBoard has refused
            // other unknown ones.
            if (!kind) continue;
            int count = 0;
            if (CarriesCount(kind->kind)) {
                count = kFenceDefaultCount;
                for (const FenceSetting& f : board.fences)
                    if (f.x == x && f.y == y) count = f.diamondsToOpen;
            }
            level.Set({x, y}, kind->kind, count);
        }
    return level;
}

// One loop handles both halves of the file: settings until the map line, then rows to the end of
// the text. Checks that need the finished map, such as fence positions, wait until after the loop.
std::optional<BoardFile> ParseBoard(const std::string& text, const std::string& fileName,
                                    std::string& error) {
    BoardFile board;
    Parser p{fileName, error};
    std::istringstream in(text);
    std::string line;
    bool inMap = false;
    int mapLine = 0;
    int blankLineInMap = 0;
    // The line each single setting was first given on, so a repeat is refused, not obeyed.
    std::map<std::string, int> settingLines;
    // Each fence with the line and column to blame if the map turns out to have no fence there.
    std::vector<std::pair<FenceSetting, std::pair<int, int>>> fenceLines;
    while (std::getline(in, line)) {
        ++p.lineNo;
        // getline leaves the '\r' of a CRLF line end, which Printable would refuse as a control
        // byte.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // In the map '#' is a brick; above it, it starts a comment that runs to the line's end.
        const size_t comment = inMap ? std::string::npos : line.find('#');
        if (!Printable(line, comment, p)) return std::nullopt;
        if (inMap) {
            // Blank lines may end the file; a row after one would silently join the rows.
            if (line.empty()) {
                // Keeps the first blank line of a run, the one the error names if another row
                // follows.
                if (blankLineInMap == 0) blankLineInMap = p.lineNo;
                continue;
            }
            if (blankLineInMap != 0) {
                p.lineNo = blankLineInMap;
                return p.Fail(1, "blank line inside the map"), std::nullopt;
            }
            for (size_t i = 0; i < line.size(); ++i)
                if (!KnownCell(line[i]))
                    return p.Fail(int(i) + 1,
                                  std::string("unknown cell character '") + line[i] + "'"),
                           std::nullopt;
            // The column is the first one where the two lengths part: against a first row of 10
            // cells, a row of 7 gives column 8 and a row of 12 gives column 11.
            if (!board.rows.empty() && line.size() != board.rows.front().size())
                return p.Fail(int(std::min(line.size(), board.rows.front().size())) + 1,
                              "row has " + std::to_string(line.size()) +
                                  " cells, the first row has " +
                                  std::to_string(board.rows.front().size())),
                       std::nullopt;
            // The row isn't stored yet, hence >= for the height: 1000 rows already held make this
            // one the 1001st.
            if (int(line.size()) > kMaxSide || int(board.rows.size()) >= kMaxSide)
                return p.Fail(1, "board larger than " + std::to_string(kMaxSide) + " cells a side"),
                       std::nullopt;
            board.rows.push_back(line);
            continue;
        }
        if (comment != std::string::npos) line.resize(comment);
        auto words = Words(line);
        if (words.empty()) continue;
        const std::string& key = words[0].first;
        // n counts the keyword too, so expect(4) for a fence reports that it takes 3 values.
        auto expect = [&](size_t n) {
            if (words.size() == n) return true;
            return p.Fail(words[0].second,
                          "'" + key + "' takes " + std::to_string(n - 1) + " value(s)");
        };
        // A fence line may repeat for other cells, so fences have their own check by position.
        if (key == "goal" || key == "lives" || key == "mode") {
            // emplace keeps an existing entry, so first->second is still the line of the first
            // setting.
            auto [first, isNew] = settingLines.emplace(key, p.lineNo);
            if (!isNew)
                return p.Fail(words[0].second, "'" + key + "' is set twice (first on line " +
                                                   std::to_string(first->second) + ")"),
                       std::nullopt;
        }
        if (key == "map") {
            if (!expect(1)) return std::nullopt;
            inMap = true;
            mapLine = p.lineNo;
        } else if (key == "goal") {
            if (!expect(2) || !ReadInt(p, words[1], 0, kMaxGoal, board.goal)) return std::nullopt;
        } else if (key == "lives") {
            int lives = 0;
            if (!expect(2) || !ReadInt(p, words[1], 0, kMaxLives, lives)) return std::nullopt;
            board.lives = lives;
        } else if (key == "mode") {
            if (!expect(2)) return std::nullopt;
            const std::optional<PlayMode> mode = PlayModeNamed(words[1].first);
            if (!mode)
                return p.Fail(words[1].second, "mode must be classic, player, time or editor"),
                       std::nullopt;
            board.mode = *mode;
        } else if (key == "fence") {
            FenceSetting f;
            // The map isn't known yet, so these ranges are just rough limits; the loop over
            // fenceLines at the end tests the real size.
            if (!expect(4) || !ReadInt(p, words[1], 0, kMaxSide, f.x) ||
                !ReadInt(p, words[2], 0, kMaxSide, f.y) ||
                !ReadInt(p, words[3], 0, kMaxGoal, f.diamondsToOpen))
                return std::nullopt;
            for (const auto& [other, where] : fenceLines)
                if (other.x == f.x && other.y == f.y)
                    return p.Fail(words[0].second, "fence " + std::to_string(f.x) + " " +
                                                       std::to_string(f.y) +
                                                       " is set twice (first on line " +
                                                       std::to_string(where.first) + ")"),
                           std::nullopt;
            // The stored column is that of the x value: 7 for "fence 4 2 7".
            fenceLines.push_back({f, {p.lineNo, words[1].second}});
        } else {
            return p.Fail(words[0].second, "unknown setting '" + key + "'"), std::nullopt;
        }
    }
    if (!inMap) {
        // Empty text leaves lineNo at 0, but lines count from 1.
        p.lineNo = std::max(p.lineNo, 1);
        return p.Fail(1, "missing 'map'"), std::nullopt;
    }
    if (board.rows.empty()) {
        p.lineNo = mapLine;
        return p.Fail(1, "'map' has no rows"), std::nullopt;
    }
    int players = 0, gates = 0;
    for (auto& row : board.rows)
        for (char c : row) {
            players += c == 'P';
            gates += c == 'G';
        }
    if (players > 1 || gates > 1) {
        p.lineNo = mapLine;
        return p.Fail(1, "a board has at most one player and one gate"), std::nullopt;
    }
    for (auto& [f, where] : fenceLines) {
        p.lineNo = where.first;
        // The size tests must come before At, which would index outside the rows. Negative values
        // were already refused by ReadInt.
        if (f.x >= board.Width() || f.y >= board.Height() || board.At(f.x, f.y) != 'F')
            return p.Fail(where.second,
                          "no fence at " + std::to_string(f.x) + " " + std::to_string(f.y)),
                   std::nullopt;
        board.fences.push_back(f);
    }
    return board;
}

}  // namespace

std::optional<Level> ReadBoardText(const std::string& text, const std::string& fileName,
                                   std::string& error) {
    const std::optional<BoardFile> board = ParseBoard(text, fileName, error);
    if (!board) return std::nullopt;
    return ToLevel(*board);
}

namespace {
std::string OutOfRange(const std::string& what, int value, int lo, int hi) {
    return what + " " + std::to_string(value) + " is out of range " + std::to_string(lo) + ".." +
           std::to_string(hi);
}

// What in a level a board file cannot say, or empty.
std::string WriteProblem(const Level& level) {
    const Extent& area = level.Bounds();
    if (area.IsEmpty()) return "a level without cells has no map";
    // Only the size counts, not where the level lies, because the writer shifts it to 0 0.
    if (area.Width() > kMaxSide || area.Height() > kMaxSide)
        return "a level of " + std::to_string(area.Width()) + " x " +
               std::to_string(area.Height()) + " cells is larger than " + std::to_string(kMaxSide) +
               " cells a side";
    if (level.Count(Kind::Player) > 1 || level.Count(Kind::Gate) > 1)
        return "a board has at most one player and one gate";
    if (level.goal < 0 || level.goal > kMaxGoal) return OutOfRange("goal", level.goal, 0, kMaxGoal);
    if (level.lives && (*level.lives < 0 || *level.lives > kMaxLives))
        return OutOfRange("lives", *level.lives, 0, kMaxLives);
    for (const Element& e : level.Elements())
        if (CarriesCount(e.kind) && (e.specialValue < 0 || e.specialValue > kMaxGoal))
            return "the fence at " + std::to_string(e.cell.x) + " " + std::to_string(e.cell.y) +
                   " opens at " + std::to_string(e.specialValue) + ", out of range 0.." +
                   std::to_string(kMaxGoal);
    return "";
}
}  // namespace

std::optional<std::string> WriteBoardText(const Level& level, std::string& error) {
    if (std::string problem = WriteProblem(level); !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    const Extent& area = level.Bounds();
    std::string text = "goal " + std::to_string(level.goal) + "\n";
    if (level.lives) text += "lives " + std::to_string(*level.lives) + "\n";
    // Classic can be left out because it is the mode a BoardFile starts with.
    if (level.mode != PlayMode::Classic)
        text += "mode " + std::string(PlayModeName(level.mode)) + "\n";
    std::vector<Element> fences;
    for (const Element& e : level.Elements())
        if (e.kind == Kind::Fence) fences.push_back(e);
    // In reading order, as a person writes them above the map.
    std::sort(fences.begin(), fences.end(), [](const Element& a, const Element& b) {
        return a.cell.y != b.cell.y ? a.cell.y > b.cell.y : a.cell.x < b.cell.x;
    });
    // Positions are written relative to the lower left cell: with minX = -3 and minY = 5, a fence
    // at -1, 6 becomes "2 1".
    for (const Element& f : fences)
        text += "fence " + std::to_string(f.cell.x - area.minX) + " " +
                std::to_string(f.cell.y - area.minY) + " " + std::to_string(f.specialValue) + "\n";
    text += "map\n";
    for (int y = area.maxY; y >= area.minY; --y) {
        // Starting from a full row of spaces keeps every row equally long, as the reader demands,
        // and keeps a row without elements from becoming a blank line inside the map.
        std::string row(size_t(area.Width()), ' ');
        for (int x = area.minX; x <= area.maxX; ++x)
            if (const Element* e = level.At({x, y}))
                row[size_t(x - area.minX)] = KindInfo(e->kind).boardChar;
        text += row + "\n";
    }
    return text;
}

}  // namespace level

#include "site/ClassicBoards.h"

#include <map>

#include "level/BoardText.h"

namespace server {

const level::Level* ClassicBoard(int n) {
    // Read once; a board that does not read (never so in a build that passed its tests) has
    // no picture rather than a wrong one.
    static const std::map<int, level::Level> boards = [] {
        std::map<int, level::Level> read;
        for (const auto& [number, text] : ClassicLevelTexts()) {
            std::string error;
            if (auto board = level::ReadBoardText(text, std::to_string(number) + ".board", error)) {
                read.emplace(number, std::move(*board));
            }
        }
        return read;
    }();
    const auto found = boards.find(n);
    return found == boards.end() ? nullptr : &found->second;
}

}  // namespace server

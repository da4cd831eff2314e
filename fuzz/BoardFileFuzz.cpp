#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/board/BoardFile.h"

// Any text is parsed or refused with one line naming the file; a parsed board is a rectangle.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto board = content::ParseBoard(text, "fuzz.board", error);
    if (!board) {
        if (error.rfind("fuzz.board:", 0) != 0 || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    if (board->Height() == 0) std::abort();
    for (const auto& row : board->rows)
        if (int(row.size()) != board->Width()) std::abort();
    return 0;
}

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/BoardText.h"

// Any text is read or refused with one line naming the file; a level read from it is written
// as a text that reads back as the same level.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto read = level::ReadBoardText(text, "fuzz.board", error);
    if (!read) {
        if (error.rfind("fuzz.board:", 0) != 0 || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    if (read->Width() == 0 || read->Height() == 0) std::abort();
    const auto written = level::WriteBoardText(*read, error);
    if (!written) std::abort();
    const auto again = level::ReadBoardText(*written, "again.board", error);
    if (!again || !(*again == *read)) std::abort();
    return 0;
}

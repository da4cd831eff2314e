#pragma once
#include <cstddef>
#include <string>

#include "platform/services/SmallFile.h"

namespace shell {

// Board and input files are hand-sized texts; the largest board (1000 x 1000 cells) is under
// 1 MiB, so anything beyond this is not one and is refused before it is read.
inline constexpr std::size_t kMaxInputFileBytes = 4 * 1024 * 1024;

// Reads a board or input file whole, as engine::ReadSmallFile does, up to kMaxInputFileBytes.
inline std::string ReadInputFile(const std::string& path, const std::string& what,
                                 std::string& text) {
    return engine::ReadSmallFile(path, what, kMaxInputFileBytes, text);
}

}  // namespace shell

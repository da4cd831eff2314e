#pragma once
#include <cstddef>
#include <string>

namespace shell {

// Board and input files are hand-sized texts; the largest board (1000 x 1000 cells) is under
// 1 MiB, so anything beyond this is not one and is refused before it is read.
inline constexpr std::size_t kMaxInputFileBytes = 4 * 1024 * 1024;

// Reads a board or input file whole. Refuses what is not a regular file (a folder, a device, a
// pipe) and files over kMaxInputFileBytes before reading. Returns the one-line reason naming
// `what` and the path, or "" with the contents in `text`.
std::string ReadInputFile(const std::string& path, const std::string& what, std::string& text);

}  // namespace shell

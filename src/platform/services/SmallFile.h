#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Reads a hand-sized file whole (a board, an input script, a settings file). Refuses what is not
// a regular file (a folder, a device such as /dev/zero, a pipe; a link counts as what it names)
// and files over maxBytes, before reading and while reading, since a file may grow meanwhile.
// Returns the one-line reason naming `what` and the path, or "" with the contents in `text`.
std::string ReadSmallFile(const std::string& path, const std::string& what, std::size_t maxBytes,
                          std::string& text);

}  // namespace engine

/*
 * Loads a file into memory under a size cap: its type and reported size are checked first, then
 * chunks are appended with the cap tested after each.
 */
#include "platform/services/SmallFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The limit in words: whole MiB or KiB where it is one.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = kKiB * kKiB;
    // The larger unit is tried first: 2097152 gives "2 MiB", while 1536 divides by neither and
    // gives "1536 bytes".
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadSmallFile(const std::string& path, const std::string& what, std::size_t maxBytes,
                          std::string& text) {
    namespace fs = std::filesystem;
    const std::string name = what + " " + path;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) return "cannot read " + name + ": " + ec.message();
    if (fs::is_directory(status)) return name + " is a folder, not a file";
    // This comes before the open, which on a pipe could block until a writer appears.
    if (!fs::is_regular_file(status)) return name + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "cannot read " + name + ": " + ec.message();
    if (size > maxBytes) return name + " is larger than " + SizeText(maxBytes);

    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + name + ": " + std::strerror(errno);
    text.clear();
    char chunk[64 * 1024];
    // A short last read fails yet still delivers bytes, so gcount keeps the loop going: 100 KiB
    // arrive as 65536 and 36864 bytes, then 0 ends it.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        if (text.size() > maxBytes) return name + " is larger than " + SizeText(maxBytes);
    }
    if (in.bad()) return "cannot read " + name + ": " + std::strerror(errno);
    return "";
}

}  // namespace engine

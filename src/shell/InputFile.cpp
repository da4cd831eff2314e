/*
 * Loads a whole file into a string after checking its kind and size, and reports each failure as a
 * returned sentence, with no exception for the caller to handle.
 */
#include "shell/InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace shell {

std::string ReadInputFile(const std::string& path, const std::string& what, std::string& text) {
    namespace fs = std::filesystem;
    const std::string name = what + " " + path;
    std::error_code ec;
    // This follows symbolic links, so a link to a regular file is accepted.
    const fs::file_status status = fs::status(path, ec);
    if (ec) return "cannot read " + name + ": " + ec.message();
    if (fs::is_directory(status)) return name + " is a folder, not a file";
    if (!fs::is_regular_file(status)) return name + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "cannot read " + name + ": " + ec.message();
    const std::string limit = std::to_string(kMaxInputFileBytes / (1024 * 1024)) + " MiB";
    if (size > kMaxInputFileBytes) return name + " is larger than " + limit;

    // Binary mode keeps the bytes as they are on disk, so line endings reach the parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + name + ": " + std::strerror(errno);
    // The file may grow while it is read, so the limit holds for what is read too.
    text.clear();
    char chunk[64 * 1024];
    // The last, short read fails but still delivers bytes, which is why gcount is tested as well.
    // A file of 100000 bytes gives 65536, then 34464 from a failed read, then 0, which ends the
    // loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        // On this return `text` already holds part of the file, so callers must look at the result
        // before using it.
        if (text.size() > kMaxInputFileBytes) return name + " is larger than " + limit;
    }
    // Reaching the end also leaves the stream in a failed state; only bad() tells a real read
    // error apart.
    if (in.bad()) return "cannot read " + name + ": " + std::strerror(errno);
    return "";
}

}  // namespace shell

/*
 * Load reads a folder into memory, and Serve answers from that memory without touching the disk.
 * Load pairs each file with its gzip copy and gives it a type and an ETag hashed from the
 * uncompressed contents. Serve looks up the name, picks the plain or the gzipped form by the
 * request's Accept-Encoding, and sends that body, or a 304 if the client already holds its tag.
 * Serve takes no lock, so Load must finish before other threads call it.
 */
#include "http/StaticFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace server::http {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndex = "index.html";
constexpr const char* kGzipSuffix = ".gz";
// Larger than the web build's files by far; a stray huge file in the folder is not read.
constexpr std::uintmax_t kLargestFile = 64u << 20;

std::string TypeOf(const std::string& name) {
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".js") return "text/javascript; charset=utf-8";
    if (extension == ".wasm") return "application/wasm";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".ico") return "image/x-icon";
    return "application/octet-stream";
}

bool ReadWhole(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    // An empty file sets only the fail bit of `text`, not the bad bit of `in`, so it counts as
    // read, with an empty body.
    return !in.bad();
}

// FNV-1a over the contents: an ETag only has to change when the file does.
std::string Fingerprint(const std::string& body) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : body) hash = (hash ^ c) * 1099511628211ull;
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Whether an If-None-Match header names the ETag (or is "*").
bool Matches(std::string_view ifNoneMatch, const std::string& etag) {
    while (!ifNoneMatch.empty()) {
        const std::size_t comma = ifNoneMatch.find(',');
        std::string_view tag = Trim(ifNoneMatch.substr(0, comma));
        // A weak tag counts as equal to the strong one: W/"ab" matches "ab".
        if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
        if (tag == "*" || tag == etag) return true;
        if (comma == std::string_view::npos) break;
        ifNoneMatch.remove_prefix(comma + 1);
    }
    return false;
}

bool HasVersion(std::string_view query) {
    // The name must start the query or follow a "&", so "rev=3" is no version.
    return query.substr(0, 2) == "v=" || query.find("&v=") != std::string_view::npos;
}

}  // namespace

bool AcceptsGzip(std::string_view acceptEncoding) {
    while (!acceptEncoding.empty()) {
        const std::size_t comma = acceptEncoding.find(',');
        std::string_view item = acceptEncoding.substr(0, comma);
        const std::size_t semicolon = item.find(';');
        const std::string_view coding = Trim(item.substr(0, semicolon));
        if (SameToken(coding, "gzip") || coding == "*") {
            if (semicolon == std::string_view::npos) return true;
            std::string_view parameter = Trim(item.substr(semicolon + 1));
            // A parameter that is no weight leaves the coding accepted. For "gzip;q=0.5" the rest
            // is "0.5", whose 5 is neither "0" nor ".", so gzip is taken.
            if (parameter.substr(0, 2) != "q=" && parameter.substr(0, 2) != "Q=") return true;
            parameter.remove_prefix(2);
            // q=0, q=0.0, q=0.00 and q=0.000 refuse; any other weight takes it.
            return parameter.find_first_not_of("0.") != std::string_view::npos;
        }
        if (comma == std::string_view::npos) break;
        acceptEncoding.remove_prefix(comma + 1);
    }
    return false;
}

bool StaticFiles::Load(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec) {
        error = "cannot read the folder " + folder + ": " + ec.message();
        return false;
    }
    // Filled aside and moved into `files` only at the end, so a failed load leaves the earlier
    // files in place.
    std::map<std::string, File, std::less<>> read;
    // A folder lists its entries in no fixed order, so "app.js.gz" may come before "app.js"; the
    // copies wait here until every name is known.
    std::map<std::string, std::string> gzipCopies;
    for (const fs::directory_entry& entry : entries) {
        // When the size cannot be read, file_size returns the largest value of its type, so that
        // entry is skipped too.
        if (!entry.is_regular_file(ec) || entry.file_size(ec) > kLargestFile) continue;
        const std::string name = entry.path().filename().string();
        std::string body;
        if (!ReadWhole(entry.path(), body)) {
            error = "cannot read " + entry.path().string();
            return false;
        }
        const std::size_t suffix = std::string(kGzipSuffix).size();
        if (name.size() > suffix && name.ends_with(kGzipSuffix)) {
            gzipCopies[name.substr(0, name.size() - suffix)] = std::move(body);
            continue;
        }
        File& file = read[name];
        file.contentType = TypeOf(name);
        file.etag = Fingerprint(body);
        file.body = std::move(body);
    }
    if (read.find(kIndex) == read.end()) {
        error = folder + " has no " + kIndex + " (build it with scripts/web.sh)";
        return false;
    }
    for (auto& [name, file] : read) {
        // A copy whose plain file is absent finds no partner here and is dropped.
        const auto copy = gzipCopies.find(name);
        if (copy != gzipCopies.end()) file.gzipped = std::move(copy->second);
        file.etag = "\"" + file.etag + "\"";
    }
    files = std::move(read);
    return true;
}

Response StaticFiles::Serve(const Request& request, std::string_view name) const {
    if (request.method != "GET" && request.method != "HEAD") {
        Response refused = TextResponse(405, "only GET and HEAD\n");
        refused.headers.emplace_back("Allow", "GET, HEAD");
        return refused;
    }
    if (name.empty()) name = kIndex;
    const auto found = files.find(name);
    if (found == files.end()) return TextResponse(404, "no such file\n");
    const File& file = found->second;
    const bool gzip = !file.gzipped.empty() && AcceptsGzip(request.Header("Accept-Encoding"));
    // The two forms differ in their bytes, so each needs its own tag: "ab" becomes "ab-gz", with
    // the suffix inside the closing quote.
    const std::string etag = gzip ? file.etag.substr(0, file.etag.size() - 1) + "-gz\"" : file.etag;

    Response out;
    out.contentType = file.contentType;
    out.headers.emplace_back("ETag", etag);
    out.headers.emplace_back("Cache-Control", name != kIndex && HasVersion(request.query)
                                                  ? "public, max-age=31536000, immutable"
                                                  : "no-cache");
    // Sent with the plain form too, so that a shared cache does not hand one client's form to
    // another.
    out.headers.emplace_back("Vary", "Accept-Encoding");
    out.headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Tested against the tag of the form chosen for this request, and after the headers above, so
    // that a 304 carries them as well.
    if (Matches(request.Header("If-None-Match"), etag)) {
        out.status = 304;
        return out;
    }
    if (gzip) out.headers.emplace_back("Content-Encoding", "gzip");
    // A HEAD gets the body here too, since AppendResponse takes the length from it and leaves the
    // bytes out when withBody is false.
    out.body = gzip ? file.gzipped : file.body;
    return out;
}

}  // namespace server::http

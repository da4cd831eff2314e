#pragma once
#include <map>
#include <string>
#include <string_view>

#include "http/Message.h"

namespace server::http {

// The files of one folder (the web build's play/), read into memory once and served as they
// are: each with its type, an ETag, and its gzip copy (NAME.gz beside it, made by the build)
// to browsers that take gzip. Only names that were read are served, so a request can never
// reach another file.
class StaticFiles {
public:
    // Reads the folder's regular files (not its subfolders); false with a reason when the
    // folder cannot be read or has no index.html.
    bool Load(const std::string& folder, std::string& error);

    // Answers a GET or HEAD of `name`, the path below the folder ("" means index.html).
    // The page is revalidated on every visit; a file asked for with a version ("?v=HASH",
    // which the page writes) may be kept for good, since a new build has a new hash.
    Response Serve(const Request& request, std::string_view name) const;

    std::size_t Count() const { return files.size(); }

private:
    struct File {
        std::string contentType;
        std::string body;
        std::string gzipped;  // empty without a .gz copy
        std::string etag;     // quoted; the gzip copy's has "-gz" before the closing quote
    };
    std::map<std::string, File, std::less<>> files;
};

// Whether an Accept-Encoding header takes gzip (a q of 0 refuses it).
bool AcceptsGzip(std::string_view acceptEncoding);

}  // namespace server::http

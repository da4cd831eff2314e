#include "api/Pseudonym.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace server {

std::string Pseudonym(const std::string& uid) {
    const std::string input = "krumbel-player:" + uid;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fetched once: EVP_sha256() makes OpenSSL look the digest up under a global lock at every
    // call, and a top list takes a hundred pseudonyms, so the serving threads queued on it.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    if (!sha256 || EVP_Digest(input.data(), input.size(), digest, &length, sha256, nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace server

/*
 * Derives a stable public label from a uid by hashing it with a fixed prefix, so changing the
 * prefix changes every label.
 */
#include "api/Pseudonym.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace server {

std::string Pseudonym(const std::string& uid) {
    const std::string input = "krumbel-player:" + uid;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    // Eight bytes give two digits each, high half first: 0x3F becomes "3f".
    for (int i = 0; i < 8; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace server

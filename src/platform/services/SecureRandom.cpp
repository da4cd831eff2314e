#include "platform/services/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>

namespace engine {

bool SecureRandomBytes(void* buffer, size_t size) {
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t got = getrandom(out, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out += got;
        size -= size_t(got);
    }
    return true;
}

std::optional<int> SecureRandomBelow(int bound) {
    if (bound < 2) return 0;
    const uint32_t span = uint32_t(bound);
    // Draws at or above the last whole multiple of span would favour the low values.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r = 0;
    do {
        if (!SecureRandomBytes(&r, sizeof r)) return std::nullopt;
    } while (r >= limit);
    return int(r % span);
}

}  // namespace engine

#include "platform/services/SecureRandom.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace engine {

// getentropy() gives at most this much per call; Linux and the browser (emscripten) both have it.
constexpr size_t kMostPerCall = 256;

bool SecureRandomBytes(void* buffer, size_t size) {
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const size_t part = std::min(size, kMostPerCall);
        if (getentropy(out, part) != 0) return false;
        out += part;
        size -= part;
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

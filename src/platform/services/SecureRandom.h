#pragma once
#include <cstddef>
#include <optional>

namespace engine {

// Fills the buffer from the operating system's cryptographic random source. Meant for what must
// not be guessable from the game's seeded generator, such as the player identifier. Returns false
// only when the system gives no random bytes at all.
bool SecureRandomBytes(void* buffer, size_t size);

// A uniform integer in [0, bound) from the system's random source (rejection sampling, so no
// value is favoured); 0 when bound is below 2, nothing when no random bytes are available.
std::optional<int> SecureRandomBelow(int bound);

}  // namespace engine

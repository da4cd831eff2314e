/*
 * Produces the game's random draws from one shared 256-bit state, which Seed fills and NextU64
 * advances; Range and Value both draw through NextU64, so the order of calls decides the results.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {
// xoshiro256** state; small, fast and fully specified.
uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed on each call, so the four words differ even for seed 0 and the state
    // cannot become all zeros, where the generator would stick.
    for (auto& v : s) v = SplitMix(seed);
}

void Random::SeedFromOs() {
    std::random_device rd;
    uint64_t seed = (uint64_t(rd()) << 32) ^ rd() ^
                    uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the full int range spans 4294967295.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection sampling removes the modulo bias.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = NextU64();
    while (r >= limit);
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return float(NextU64() >> 40) / float(1ull << 24);
}

}  // namespace engine

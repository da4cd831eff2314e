#pragma once
#include <cstdint>

namespace engine {

// The one random source of the game. Seeded from the OS unless a seed is given, so a run with
// a seed and an input file repeats exactly. The integer draw is our own (not the standard
// library's distributions), so the same seed gives the same draws with any compiler.
class Random {
public:
    static void Seed(uint64_t seed);
    static void SeedFromOs();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is
    // empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    static float Value();
    static uint64_t NextU64();
};

}  // namespace engine

#pragma once
#include <cstdint>

namespace pixelart {

// Fixed, seedable noise for textures, so every build of the sprites gives the same pixels.

// A well-mixed 32-bit hash of a cell and a seed.
uint32_t Hash(int x, int y, uint32_t seed);
// The hash as a number in [0, 1).
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) with cells of `cell` pixels that repeats every `period` pixels
// in both directions, so textures built from it tile across the board without seams.
float TileNoise(float x, float y, int cell, int period, uint32_t seed);

// A small sequential generator for scattering details (pebbles, sparks).
class NoiseSequence {
public:
    // The state is kept odd so xorshift never reaches its stuck zero state.
    explicit NoiseSequence(uint32_t seed) : state_((seed * 2654435761u) | 1u) {}
    float Next01();
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

private:
    uint32_t state_;
};

}  // namespace pixelart

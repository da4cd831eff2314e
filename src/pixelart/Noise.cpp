/*
 * Derives repeatable pseudo-random values from integer cells and seeds, and blends them into
 * tiling noise.
 */
#include "pixelart/Noise.h"

#include <cmath>

namespace pixelart {

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Hash01(int x, int y, uint32_t seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and never rounds up to 1.
    return (Hash(x, y, seed) >> 8) / 16777216.f;
}

float TileNoise(float x, float y, int cell, int period, uint32_t seed) {
    const int cells = period / cell;
    const float fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = fx - ix, ty = fy - iy;
    // The second modulo brings negative cells into range: with 4 cells, -1 becomes 3. The period
    // must be at least one cell, or this divides by zero.
    const auto wrap = [cells](int v) { return ((v % cells) + cells) % cells; };
    const int x0 = wrap(ix), x1 = wrap(ix + 1), y0 = wrap(iy), y1 = wrap(iy + 1);
    auto corner = [seed](int cx, int cy) { return Hash01(cx, cy, seed); };
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float sx = smooth(tx), sy = smooth(ty);
    const float top = corner(x0, y0) + (corner(x1, y0) - corner(x0, y0)) * sx;
    const float bottom = corner(x0, y1) + (corner(x1, y1) - corner(x0, y1)) * sx;
    return top + (bottom - top) * sy;
}

float NoiseSequence::Next01() {
    // xorshift32: cheap and identical on every compiler.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / 16777216.f;
}

}  // namespace pixelart

/*
 * Does float arithmetic on single colour channels and packs the results again. Mix, Shade and Fade
 * round and clamp a channel to 0-255 first, so none can spill into its neighbour's bits. RampAt
 * blends nothing and returns one of the given colours.
 */
#include "pixelart/Colour.h"

#include <algorithm>
#include <cmath>

namespace pixelart {

namespace {

int Clamp255(float v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

uint32_t Pack(int r, int g, int b, int a) {
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}

}  // namespace

uint32_t Mix(uint32_t a, uint32_t b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto lerp = [t](int x, int y) { return Clamp255(x + (y - x) * t); };
    return Pack(lerp(Red(a), Red(b)), lerp(Green(a), Green(b)), lerp(Blue(a), Blue(b)),
                lerp(Alpha(a), Alpha(b)));
}

uint32_t Shade(uint32_t c, float k) {
    return Pack(Clamp255(Red(c) * k), Clamp255(Green(c) * k), Clamp255(Blue(c) * k), Alpha(c));
}

uint32_t Fade(uint32_t c, float k) {
    return (c & 0xffffff00u) | uint32_t(Clamp255(Alpha(c) * k));
}

uint32_t RampAt(std::initializer_list<uint32_t> ramp, float t, int x, int y) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int steps = int(ramp.size());
    // With four steps and t = 0.5, scaled is 1.5: pixel (0, 0) has threshold 0.03 and moves up to
    // step 2, while pixel (1, 0) has 0.53 and stays on step 1.
    const float threshold = (kBayer[y & 3][x & 3] + 0.5f) / 16.f;
    const float scaled = std::clamp(t, 0.f, 1.f) * (steps - 1);
    int index = int(scaled);
    if (scaled - index > threshold) ++index;
    return ramp.begin()[std::clamp(index, 0, steps - 1)];
}

}  // namespace pixelart

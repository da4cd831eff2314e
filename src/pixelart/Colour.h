#pragma once
#include <cstdint>
#include <initializer_list>

namespace pixelart {

// Helpers on packed 0xRRGGBBAA colours (pixelart::Rgba).
constexpr int Red(uint32_t c) {
    return int(c >> 24);
}
constexpr int Green(uint32_t c) {
    return int((c >> 16) & 0xff);
}
constexpr int Blue(uint32_t c) {
    return int((c >> 8) & 0xff);
}
constexpr int Alpha(uint32_t c) {
    return int(c & 0xff);
}

// Blends from a to b, every channel alpha included; t is clamped to [0, 1].
uint32_t Mix(uint32_t a, uint32_t b, float t);
// Multiplies the colour channels (not alpha) by k, clamped.
uint32_t Shade(uint32_t c, float k);
// Multiplies alpha by k, clamped.
uint32_t Fade(uint32_t c, float k);

// Picks one colour of a dark-to-light ramp for a brightness t in [0, 1]. The steps are dithered
// with a 4 x 4 Bayer pattern at pixel (x, y), which gives the banded look of hand-made pixel art
// instead of a smooth gradient.
uint32_t RampAt(std::initializer_list<uint32_t> ramp, float t, int x, int y);

// Three flat tones of one material, for characters: shadow, body and highlight.
struct Tones {
    uint32_t dark, mid, light;
    // t below 0.3 gives the shadow, above 0.75 the highlight.
    uint32_t At(float t) const { return t < 0.3f ? dark : t > 0.75f ? light : mid; }
};

}  // namespace pixelart

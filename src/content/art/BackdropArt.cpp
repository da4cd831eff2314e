#include "content/art/BackdropArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pixelart/Noise.h"
#include "pixelart/Palette.h"

namespace content::art {

namespace {

using namespace pixelart;

// The whole picture, which repeats every kRockSide cells.
constexpr int kPeriod = kRockSide * kSpriteSize;
// Boulders grow around a jittered grid of this many seeds each way, a little wider than tall
// (distances across count less), so the rock looks bedded.
constexpr int kSeeds = 6;
constexpr float kWide = 1.35f;
// Pixels this close to the border of two boulders are the dark crack between them.
constexpr float kCrack = 1.6f;
// The lit and shaded rims of a boulder reach this far in.
constexpr float kRim = 9;

struct Seed {
    float x, y, tint;
};

std::vector<Seed> Seeds() {
    std::vector<Seed> seeds;
    const float cell = float(kPeriod) / kSeeds;
    for (int j = 0; j < kSeeds; ++j)
        for (int i = 0; i < kSeeds; ++i)
            seeds.push_back({(i + 0.15f + 0.7f * Hash01(i, j, 81)) * cell,
                             (j + 0.15f + 0.7f * Hash01(i, j, 82)) * cell,
                             Hash01(i, j, 83) - 0.5f});
    return seeds;
}

// The shortest way from a to b on the repeating picture.
float Wrapped(float d) {
    if (d > kPeriod / 2.f) return d - kPeriod;
    if (d < -kPeriod / 2.f) return d + kPeriod;
    return d;
}

pixelart::Image RockPicture() {
    const std::vector<Seed> seeds = Seeds();
    PixelCanvas c(kPeriod, kPeriod);
    c.Paint(Rect{0, 0, float(kPeriod), float(kPeriod)}, [&seeds](int x, int y) {
        // The nearest two seeds: the boulder this pixel is on and the one across its border.
        float best = 1e9f, second = 1e9f;
        const Seed* on = &seeds[0];
        float dx = 0, dy = 0;
        for (const Seed& s : seeds) {
            const float sx = Wrapped(x + 0.5f - s.x), sy = Wrapped(y + 0.5f - s.y) * kWide;
            const float d = std::sqrt(sx * sx + sy * sy);
            if (d < best) {
                second = best;
                best = d;
                on = &s;
                dx = sx;
                dy = sy;
            } else if (d < second) {
                second = d;
            }
        }
        const float edge = (second - best) / 2;
        if (edge < kCrack)
            return RampAt({Rgba(18, 15, 15), Rgba(26, 22, 21)}, Hash01(x, y, 84), x, y);
        // Light from the top left: the rim towards it is lit, the far rim shaded.
        const float towardsLight = -(dx + dy) / (std::sqrt(dx * dx + dy * dy) + 1e-3f);
        const float rim = std::max(0.f, 1 - (edge - kCrack) / kRim);
        float t = 0.42f + 0.16f * on->tint + 0.3f * towardsLight * rim;
        t += 0.2f * (TileNoise(x, y, 16, kPeriod, 85) - 0.5f) +
             0.12f * (TileNoise(x, y, 4, kPeriod, 86) - 0.5f) + 0.1f * (Hash01(x, y, 87) - 0.5f);
        return RampAt({Rgba(34, 29, 28), Rgba(46, 40, 38), Rgba(60, 53, 49), Rgba(76, 68, 62),
                       Rgba(96, 87, 79)},
                      t, x, y);
    });
    return c.TakeImage();
}

}  // namespace

void AddBackdropArt(pixelart::SpriteSet& set) {
    const pixelart::Image rock = RockPicture();
    for (int row = 0; row < kRockSide; ++row)
        for (int col = 0; col < kRockSide; ++col) {
            PixelCanvas tile;
            tile.Draw(rock, -col * kSpriteSize, -row * kSpriteSize);
            set.Add("Rock/" + std::to_string(row * kRockSide + col), Still(tile.TakeImage()));
        }
}

}  // namespace content::art

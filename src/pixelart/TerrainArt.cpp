/*
 * Paints the board's square textures pixel by pixel, mixing layers of noise into a tone t that
 * picks a colour from a ramp. Background, grass, brick and wall are single pictures, while magic
 * wall and lava are six-frame loops. The noise takes the tile size as an argument and the layouts
 * wrap or stay clear of the edges, because copies of a tile lie side by side. The loops compute
 * their costly, unchanging parts once, then add only what moves in each frame.
 */
#include "pixelart/TerrainArt.h"

#include <cmath>
#include <vector>

#include "pixelart/Noise.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

constexpr Rect kWholeTile{0, 0, kSpriteSize, kSpriteSize};

// Light from the top-left on a rectangular block: +1 on its top and left rims, -1 on its bottom
// and right rims, 0 inside.
float Bevel(int lx, int ly, int w, int h, int rim) {
    // The lit rims are tested first, so the top-right and bottom-left corners count as lit. For a
    // 30 by 14 brick face with rim 2, rows 0 and 1 give +1, and rows 12 and 13 give -1 except in
    // the two left columns.
    if (ly < rim || lx < rim) return 1;
    if (ly >= h - rim || lx >= w - rim) return -1;
    return 0;
}

Image Background() {
    PixelCanvas c;
    c.Paint(kWholeTile, [](int x, int y) {
        // The weights add up to 1, so t stays within 0.2 to 1 as long as both noises stay within 0
        // to 1.
        const float t =
            0.2f + 0.5f * TileNoise(x, y, 16, kSpriteSize, 11) + 0.3f * Hash01(x, y, 12);
        uint32_t colour = RampAt({Rgba(14, 12, 20), Rgba(20, 17, 28), Rgba(26, 22, 36)}, t, x, y);
        // A faint seam on two sides marks the cells when the tile repeats.
        if (x == kSpriteSize - 1 || y == kSpriteSize - 1) colour = Shade(colour, 0.7f);
        return colour;
    });
    return c.TakeImage();
}

struct Pebble {
    float x, y, rx, ry;
};

Image Grass() {
    PixelCanvas c;
    c.Paint(kWholeTile, [](int x, int y) {
        const float t = 0.55f * TileNoise(x, y, 8, kSpriteSize, 21) +
                        0.3f * TileNoise(x, y, 4, kSpriteSize, 22) + 0.15f * Hash01(x, y, 23);
        return RampAt({Rgba(66, 40, 24), Rgba(92, 57, 33), Rgba(118, 74, 42), Rgba(142, 92, 53)}, t,
                      x, y);
    });
    NoiseSequence grit(24);
    for (int i = 0; i < 48; ++i) {
        // Separate declarators are evaluated in order, so x takes its number from the sequence
        // before y. Swapping them would move the specks.
        const int x = int(grit.Range(0, kSpriteSize)), y = int(grit.Range(0, kSpriteSize));
        // Every third speck is light: 16 of the 48, drawn among 32 dark ones.
        c.Set(x, y, i % 3 ? Rgba(54, 32, 19) : Rgba(160, 112, 70));
    }
    // Pebbles stay clear of the edges so the texture tiles without cut stones.
    static constexpr Pebble kPebbles[] = {
        {13, 13, 4.5f, 3.2f}, {41, 9, 3.2f, 2.4f}, {52, 31, 5.2f, 3.6f}, {23, 37, 3.2f, 2.4f},
        {35, 52, 4.6f, 3.2f}, {9, 53, 2.6f, 2.0f}, {50, 51, 2.6f, 2.0f}, {31, 23, 2.2f, 1.6f}};
    for (const Pebble& p : kPebbles) {
        // This ellipse is a pixel larger all round, which leaves a dark rim once the stone is
        // painted over it.
        c.Fill(Ellipse{{p.x, p.y}, p.rx + 1, p.ry + 1}, Rgba(46, 28, 17));
        c.Paint(Ellipse{{p.x, p.y}, p.rx, p.ry}, [&p](int x, int y) {
            // The tone is 0.6 at the pebble's centre and rises towards the top-left. On the
            // outline it runs from about 1.24 at the upper-left diagonal to about -0.04 at the
            // lower right.
            const float t = 0.6f - 0.45f * ((x + 0.5f - p.x) / p.rx + (y + 0.5f - p.y) / p.ry);
            return RampAt(
                {Rgba(96, 88, 82), Rgba(128, 120, 110), Rgba(162, 154, 140), Rgba(196, 190, 176)},
                t, x, y);
        });
        c.Set(int(p.x - p.rx * 0.4f), int(p.y - p.ry * 0.45f), Rgba(226, 222, 210));
    }
    return c.TakeImage();
}

Image Brick() {
    // The tile holds four rows of two bricks. The row count must stay even, or the half-brick
    // stagger would not match between one tile and the next below.
    constexpr int kRow = 16, kLength = 32, kMortar = 2;
    PixelCanvas c;
    c.Paint(kWholeTile, [](int x, int y) {
        const int row = y / kRow, ly = y % kRow;
        // Odd rows move by half a brick. At x = 63, shifted is 79 and lx is 15; the next tile
        // starts at x = 0 with lx 16, so the brick runs on across the edge.
        const int shifted = x + (row % 2) * (kLength / 2);
        const int lx = shifted % kLength;
        if (ly >= kRow - kMortar || lx >= kLength - kMortar)
            return RampAt({Rgba(58, 52, 52), Rgba(78, 72, 70)}, Hash01(x, y, 31), x, y);
        // Each brick is fired a little differently.
        const int brick = (shifted / kLength) % 2 + 2 * row;
        float t = 0.4f + 0.18f * (Hash01(brick, 0, 32) - 0.5f) +
                  0.25f * TileNoise(x, y, 4, kSpriteSize, 33) + 0.1f * Hash01(x, y, 34);
        t += 0.3f * Bevel(lx, ly, kLength - kMortar, kRow - kMortar, 2);
        return RampAt({Rgba(84, 30, 26), Rgba(124, 46, 34), Rgba(158, 64, 44), Rgba(188, 92, 62),
                       Rgba(216, 132, 94)},
                      t, x, y);
    });
    return c.TakeImage();
}

struct Block {
    int x, y, w, h;
};

Image Wall() {
    constexpr int kGap = 2;
    // Big square blocks in two staggered rows; the outer ones wrap around the tile edge.
    static constexpr Block kBlocks[] = {
        {0, 0, 32, 32}, {32, 0, 32, 32}, {-16, 32, 32, 32}, {16, 32, 32, 32}, {48, 32, 32, 32}};
    PixelCanvas c;
    c.FillAll(Rgba(30, 30, 38));
    for (int b = 0; b < 5; ++b) {
        const Block& k = kBlocks[b];
        const float tint = 0.14f * (Hash01(b, 1, 41) - 0.5f);
        // Each face stops 2 pixels short on the right and bottom, so the dark fill shows through
        // as the joint.
        for (int y = k.y; y < k.y + k.h - kGap; ++y)
            for (int x = k.x; x < k.x + k.w - kGap; ++x) {
                // Adding the tile size first keeps the remainder from going negative: x = -16
                // becomes 48, and x = 70 becomes 6. Rows need no wrapping because y stays within 0
                // to 61.
                const int px = (x + kSpriteSize) % kSpriteSize;
                float t = 0.45f + tint + 0.25f * TileNoise(px, y, 8, kSpriteSize, 42) +
                          0.12f * Hash01(px, y, 43);
                // The bevel uses the unwrapped x, so the rims follow the block and not the tile
                // edge.
                t += 0.35f * Bevel(x - k.x, y - k.y, k.w - kGap, k.h - kGap, 2);
                c.Set(px, y,
                      RampAt({Rgba(56, 58, 70), Rgba(80, 84, 98), Rgba(106, 110, 126),
                              Rgba(134, 138, 154), Rgba(170, 174, 188)},
                             t, px, y));
            }
    }
    // Cracks: a jagged dark line with a lit lower lip, so the blocks look breakable.
    static constexpr int kCracks[][2] = {{6, 4}, {40, 24}, {28, 40}, {54, 36}};
    NoiseSequence walk(44);
    for (const auto& start : kCracks) {
        int x = start[0], y = start[1];
        // Angles of 0.3 to 1.3 radians start each crack towards the lower right; the turns in the
        // loop then add up.
        float heading = walk.Range(0.3f, 1.3f);
        for (int step = 0; step < 5; ++step) {
            heading += walk.Range(-0.7f, 0.7f);
            // The limits 1 and 62 leave room for the light line, which is drawn one pixel further
            // right and down.
            const int nx = std::clamp(x + int(std::lround(std::cos(heading) * 5)), 1, 62);
            const int ny = std::clamp(y + int(std::lround(std::sin(heading) * 5)), 1, 62);
            // The light line goes first so that the dark one stays whole where they overlap.
            c.Line(x + 1, y + 1, nx + 1, ny + 1, Rgba(186, 190, 204));
            c.Line(x, y, nx, ny, Rgba(26, 26, 34));
            x = nx;
            y = ny;
        }
    }
    // A chipped corner on two blocks.
    c.Fill(Polygon{{{24, 30}, {30, 30}, {30, 24}}}, Rgba(30, 30, 38));
    c.Fill(Polygon{{{16, 34}, {22, 34}, {16, 40}}}, Rgba(30, 30, 38));
    return c.TakeImage();
}

// Rune strokes in the local coordinates of a 32 pixel block.
struct Stroke {
    float x0, y0, x1, y1;
};
// One row per block, four strokes each. A stroke of zero length fills up a shorter rune and lies
// on a point its other strokes already cover.
constexpr Stroke kRunes[4][4] = {
    {{16, 7, 16, 25}, {16, 11, 23, 7}, {16, 17, 23, 13}, {16, 17, 16, 17}},
    {{16, 7, 24, 16}, {24, 16, 16, 25}, {16, 25, 8, 16}, {8, 16, 16, 7}},
    {{9, 8, 23, 24}, {23, 8, 9, 24}, {16, 7, 16, 25}, {16, 16, 16, 16}},
    {{16, 25, 16, 8}, {16, 15, 9, 8}, {16, 15, 23, 8}, {12, 25, 20, 25}},
};

Image MagicWallBlocks() {
    constexpr int kBlock = 32, kGap = 2;
    PixelCanvas c;
    c.FillAll(Rgba(16, 8, 26));
    for (int b = 0; b < 4; ++b) {
        // Blocks are numbered row by row: b = 3 gives column 1, row 1, at (32, 32).
        const int bx = (b % 2) * kBlock, by = (b / 2) * kBlock;
        c.Paint(Rect{float(bx), float(by), float(bx + kBlock - kGap), float(by + kBlock - kGap)},
                [bx, by](int x, int y) {
                    float t = 0.4f + 0.25f * TileNoise(x, y, 8, kSpriteSize, 51);
                    t += 0.35f * Bevel(x - bx, y - by, kBlock - kGap, kBlock - kGap, 2);
                    return RampAt(
                        {Rgba(30, 18, 50), Rgba(46, 28, 76), Rgba(66, 42, 104), Rgba(92, 64, 138)},
                        t, x, y);
                });
    }
    return c.TakeImage();
}

Animation MagicWall() {
    constexpr int kFrames = 6, kBlock = 32;
    const Image blocks = MagicWallBlocks();
    // Capturing by reference works because Animate draws all its frames before it returns, while
    // the local picture still exists.
    return Animate(kFrames, 8, true, [&blocks](int f, PixelCanvas& c) {
        c.Draw(blocks);
        for (int b = 0; b < 4; ++b) {
            const int bx = (b % 2) * kBlock, by = (b / 2) * kBlock;
            // Each rune pulses a quarter cycle after the one before it.
            const float glow = 0.5f + 0.5f * std::sin(2 * kPi * f / kFrames + b * kPi / 2);
            for (const Stroke& s : kRunes[b]) {
                const Vec2 a{bx + s.x0, by + s.y0}, e{bx + s.x1, by + s.y1};
                // The wide, faint stroke forms a halo and must come before the thin bright core.
                c.Fill(Capsule{a, e, 2.6f}, Fade(Rgba(110, 210, 255), 0.2f + 0.45f * glow));
                c.Fill(Capsule{a, e, 1.1f}, Mix(Rgba(90, 150, 220), kWhite, glow));
            }
        }
        // A band of light sweeps diagonally across the wall once per loop.
        const float sweep = -24 + (2.0f * kSpriteSize + 48) * f / kFrames;
        c.Light([sweep](int x, int y) {
            // The distance is measured in x + y, which makes the band diagonal. Light falls from
            // 1.35 in the middle to 1.05 near the edge.
            const float d = std::abs(float(x + y) - sweep);
            return d < 6 ? 1.35f - d * 0.05f : 1.f;
        });
    });
}

struct Bubble {
    float x, y, phase;
};

Animation Lava() {
    constexpr int kFrames = 6;
    // The heat and crust maps stay put; only the glow's phase moves from frame to frame.
    std::vector<float> heat(kSpriteSize * kSpriteSize), crust(kSpriteSize * kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            heat[y * kSpriteSize + x] = 0.6f * TileNoise(x, y, 16, kSpriteSize, 61) +
                                        0.4f * TileNoise(x, y, 8, kSpriteSize, 62);
            crust[y * kSpriteSize + x] = TileNoise(x, y, 16, kSpriteSize, 63);
        }
    return Animate(kFrames, 8, true, [&heat, &crust](int f, PixelCanvas& c) {
        // The phase stops at 5/6, since a frame at 1 would repeat frame 0.
        const float p = float(f) / kFrames;
        c.Paint(kWholeTile, [&, p](int x, int y) {
            const float k = crust[y * kSpriteSize + x];
            // Crust above 0.66 is dark rock, the narrow range down to 0.62 is its glowing edge,
            // and the rest is molten.
            if (k > 0.66f)
                return RampAt({Rgba(46, 18, 16), Rgba(70, 28, 20), Rgba(92, 40, 26)},
                              (k - 0.66f) * 4 + 0.3f * Hash01(x, y, 64), x, y);
            if (k > 0.62f) return Rgba(255, 120, 30);
            // Multiplying heat by 3 gives up to three glow bands as heat goes from 0 to 1; adding
            // p shifts them by one whole cycle per loop.
            const float t = 0.5f + 0.5f * std::sin(2 * kPi * (heat[y * kSpriteSize + x] * 3 + p));
            return RampAt({Rgba(122, 18, 10), Rgba(184, 40, 12), Rgba(232, 88, 20),
                           Rgba(255, 150, 40), Rgba(255, 214, 106)},
                          t * 0.85f + 0.1f, x, y);
        });
        // Bubbles swell over most of the loop and burst in its last part.
        static constexpr Bubble kBubbles[] = {
            {14, 16, 0}, {44, 12, 0.33f}, {30, 40, 0.66f}, {52, 50, 0.5f}, {10, 50, 0.16f}};
        for (const Bubble& b : kBubbles) {
            // The phase staggers the bubbles: in frame 3, 0.5 + 0.66 wraps to a life of 0.16.
            const float life = std::fmod(p + b.phase, 1.f);
            if (life < 0.7f) {
                // The radius grows from 2 to just under 6.9, so even with its rim no bubble
                // reaches the tile edge.
                const float r = 2 + life * 7;
                c.Fill(Circle{{b.x, b.y}, r + 1}, Rgba(150, 30, 10));
                c.Fill(Circle{{b.x, b.y}, r}, Rgba(255, 170, 52));
                c.Fill(Circle{{b.x - r * 0.35f, b.y - r * 0.35f}, std::max(1.f, r * 0.3f)},
                       Rgba(255, 240, 170));
            } else {
                c.Fill(RingArc{{b.x, b.y}, 6, 7.5f, 0, 2 * kPi}, Rgba(255, 200, 90));
                for (int s = 0; s < 4; ++s) {
                    const float a = s * kPi / 2 + kPi / 4;
                    c.Set(int(b.x + std::cos(a) * 10), int(b.y + std::sin(a) * 10) - 2,
                          Rgba(255, 230, 140));
                }
            }
        }
    });
}

}  // namespace

void AddTerrainArt(SpriteSet& set) {
    set.Add("Background", Still(Background()));
    set.Add("Grass", Still(Grass()));
    set.Add("Brick", Still(Brick()));
    set.Add("Wall", Still(Wall()));
    set.Add("MagicWall", MagicWall());
    set.Add("Lava", Lava());
}

}  // namespace pixelart

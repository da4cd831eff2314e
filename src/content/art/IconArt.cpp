/*
 * Composes a square icon in memory: a rounded tile with a bright rim, then two library sprites
 * pasted on top. The tile comes first because each stamp overwrites what lies below it. A sprite
 * that can't be found, or has no frames, is left out and the icon is still returned.
 */
#include "content/art/IconArt.h"

#include "content/art/SpriteLibrary.h"

namespace content {
namespace {

constexpr int kIconSize = 256;
constexpr uint32_t kTile = engine::Rgba(44, 32, 26);
constexpr uint32_t kRim = engine::Rgba(255, 206, 96);
// Corner rounding and rim width, in icon pixels.
constexpr int kCorner = 40, kRimWidth = 8;

// Measures from the nearest corner centre. Along the straight sides one of the distances is zero.
// With size 256 and radius 40, pixel (0, 0) is measured from (40, 40): 3200 exceeds 1600, so it is
// outside.
bool InsideRounded(int x, int y, int size, int radius) {
    const int cx = x < radius ? radius : x >= size - radius ? size - radius - 1 : x;
    const int cy = y < radius ? radius : y >= size - radius ? size - radius - 1 : y;
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Draws a sprite's first frame scaled up by whole pixels, over what is there (alpha cut-out).
void Stamp(engine::Image& into, const char* sprite, int left, int top, int scale) {
    const SpriteAnimation* art = FindSprite(sprite);
    if (!art || art->frames.empty()) return;
    const engine::Image& frame = art->frames.front();
    for (int y = 0; y < frame.height * scale; ++y)
        for (int x = 0; x < frame.width * scale; ++x) {
            const uint32_t p = frame.At(x / scale, y / scale);
            if ((p & 0xff) < 128 || !into.Contains(left + x, top + y)) continue;
            into.At(left + x, top + y) = p;
        }
}

}  // namespace

engine::Image AppIcon() {
    engine::Image icon(kIconSize, kIconSize, 0);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            if (!InsideRounded(x, y, kIconSize, kCorner)) continue;
            // The inner square is 240 wide with radius 32, so both squares share corner centres
            // and the rim keeps its width around the bends.
            const bool rim = !InsideRounded(x - kRimWidth, y - kRimWidth, kIconSize - 2 * kRimWidth,
                                            kCorner - kRimWidth) ||
                             x < kRimWidth || y < kRimWidth || x >= kIconSize - kRimWidth ||
                             y >= kIconSize - kRimWidth;
            icon.At(x, y) = rim ? kRim : kTile;
        }
    Stamp(icon, "Player/idle", 16, 40, 3);
    Stamp(icon, "Diamond", 150, 130, 1);
    return icon;
}

}  // namespace content

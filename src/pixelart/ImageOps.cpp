/*
 * Derives new pictures from a finished one and leaves the source untouched. Mirror, shift,
 * transform and fade keep the frame's size, while an odd number of quarter turns swaps width and
 * height. Pixels that get nothing from the source stay transparent, so results can be laid over
 * other art.
 */
#include "pixelart/ImageOps.h"

#include <cmath>

#include "pixelart/Colour.h"

namespace pixelart {

Image MirrorX(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.At(src.width - 1 - x, y) = src.At(x, y);
    return out;
}

Image RotateQuarters(const Image& src, int quarters) {
    // Brings any count into 0 to 3, negative ones too: -1 becomes 3, as C++ gives -1 % 4 = -1.
    quarters = ((quarters % 4) + 4) % 4;
    Image out = src;
    for (int q = 0; q < quarters; ++q) {
        Image turned(out.height, out.width);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) turned.At(out.height - 1 - y, x) = out.At(x, y);
        out = std::move(turned);
    }
    return out;
}

Image Transform(const Image& src, float scale, float radians, float cx, float cy) {
    Image out(src.width, src.height);
    // A scale of zero or less gives an empty picture and keeps the divisions below valid.
    if (scale <= 0) return out;
    const float c = std::cos(radians), s = std::sin(radians);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Inverse mapping: where in the source this pixel's centre comes from.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Going from target to source gives every target pixel one lookup, so enlarging or
            // turning leaves no holes.
            const float sx = (c * dx + s * dy) / scale + cx;
            const float sy = (-s * dx + c * dy) / scale + cy;
            const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            if (src.Contains(ix, iy)) out.At(x, y) = src.At(ix, iy);
        }
    return out;
}

Image Shift(const Image& src, int dx, int dy) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            if (out.Contains(x + dx, y + dy)) out.At(x + dx, y + dy) = src.At(x, y);
    return out;
}

Image FadeImage(const Image& src, float k) {
    Image out = src;
    for (uint32_t& p : out.pixels) p = Fade(p, k);
    return out;
}

}  // namespace pixelart

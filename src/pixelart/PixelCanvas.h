#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pixelart/Colour.h"
#include "pixelart/Image.h"
#include "pixelart/Vec2.h"

namespace pixelart {

// Shapes in pixel coordinates: pixel (i, j) covers [i, i + 1) x [j, j + 1), so its centre is
// (i + 0.5, j + 0.5). y grows downwards like the image rows.
struct Circle {
    Vec2 c;
    float r;
};
struct Ellipse {
    Vec2 c;
    float rx, ry;
};
struct Rect {
    float x0, y0, x1, y1;
};
// A rectangle with corners rounded by radius r.
struct RoundRect {
    float x0, y0, x1, y1, r;
};
// A thick segment with round ends.
struct Capsule {
    Vec2 a, b;
    float r;
};
struct Polygon {
    std::vector<Vec2> points;
};
// A band between two radii, limited to the angles [from, to] in radians (0 = +x, clockwise on
// screen because y grows downwards).
struct RingArc {
    Vec2 c;
    float r0, r1;
    float from, to;
};

// The classic heart curve, `size` pixels from the centre to the side lobes.
struct Heart {
    Vec2 c;
    float size;
};
// What `a` covers and `b` does not (outlines, holes).
template <class A, class B>
struct Difference {
    A a;
    B b;
};

// A star with `points` tips, the first pointing up turned by `turn` radians clockwise.
Polygon Star(Vec2 c, float outer, float inner, int points, float turn = 0);

struct PixelBox {
    int x0, y0, x1, y1;  // x1 and y1 exclusive
};

bool Inside(const Circle& s, float x, float y);
bool Inside(const Ellipse& s, float x, float y);
bool Inside(const Rect& s, float x, float y);
bool Inside(const RoundRect& s, float x, float y);
bool Inside(const Capsule& s, float x, float y);
bool Inside(const Polygon& s, float x, float y);
bool Inside(const RingArc& s, float x, float y);
bool Inside(const Heart& s, float x, float y);
template <class A, class B>
bool Inside(const Difference<A, B>& s, float x, float y) {
    return Inside(s.a, x, y) && !Inside(s.b, x, y);
}
PixelBox Bounds(const Circle& s);
PixelBox Bounds(const Ellipse& s);
PixelBox Bounds(const Rect& s);
PixelBox Bounds(const RoundRect& s);
PixelBox Bounds(const Capsule& s);
PixelBox Bounds(const Polygon& s);
PixelBox Bounds(const RingArc& s);
PixelBox Bounds(const Heart& s);
template <class A, class B>
PixelBox Bounds(const Difference<A, B>& s) {
    return Bounds(s.a);
}

// A square of RGBA pixels with the drawing operations the sprite families share. Drawing
// outside the picture is clipped.
class PixelCanvas {
public:
    explicit PixelCanvas(int width = 64, int height = 64) : image_(width, height) {}

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    uint32_t Get(int x, int y) const { return image_.Contains(x, y) ? image_.At(x, y) : 0; }
    void Set(int x, int y, uint32_t c) {
        if (image_.Contains(x, y)) image_.At(x, y) = c;
    }
    // Source-over blend of a straight-alpha colour.
    void Blend(int x, int y, uint32_t c);
    void FillAll(uint32_t c) { std::fill(image_.pixels.begin(), image_.pixels.end(), c); }

    // Hard-edged fill: a pixel is painted when its centre lies inside.
    template <class Shape>
    void Fill(const Shape& s, uint32_t c) {
        Paint(s, [c](int, int) { return c; });
    }
    // Like Fill, with the colour chosen per pixel (shading, texture).
    template <class Shape, class ColourAt>
    void Paint(const Shape& s, ColourAt colourAt) {
        const PixelBox b = Clip(Bounds(s));
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (Inside(s, x + 0.5f, y + 0.5f)) Blend(x, y, colourAt(x, y));
    }
    // Soft-edged fill for icons: the colour's alpha is scaled by the covered part of each pixel.
    // Pixels whose corners and centre all agree are taken as fully in or out; only edge pixels
    // are measured on a 4 x 4 grid of samples. Shapes here are never thinner than a pixel.
    template <class Shape>
    void FillSmooth(const Shape& s, uint32_t c) {
        constexpr int kSamples = 4;
        const PixelBox b = Clip(Bounds(s));
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const int quick = Inside(s, x + 0.5f, y + 0.5f) + Inside(s, x + 0.f, y + 0.f) +
                                  Inside(s, x + 1.f, y + 0.f) + Inside(s, x + 0.f, y + 1.f) +
                                  Inside(s, x + 1.f, y + 1.f);
                if (quick == 0) continue;
                if (quick == 5) {
                    Blend(x, y, c);
                    continue;
                }
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += Inside(s, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                if (hits > 0) Blend(x, y, Fade(c, float(hits) / (kSamples * kSamples)));
            }
    }
    // Removes what the shape covers (for cut-outs such as a ring's hole).
    template <class Shape>
    void Erase(const Shape& s) {
        const PixelBox b = Clip(Bounds(s));
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (Inside(s, x + 0.5f, y + 0.5f)) image_.At(x, y) = 0;
    }

    // A one pixel line (Bresenham), for cracks and fine detail.
    void Line(int x0, int y0, int x1, int y1, uint32_t c);
    // Paints every transparent pixel that touches an opaque one (sides only, or also corners), so
    // the whole silhouette gets a dark contour after its parts are drawn.
    void Outline(uint32_t c, bool corners = false);
    // Draws another picture with its top-left corner at (dx, dy).
    void Draw(const pixelart::Image& src, int dx = 0, int dy = 0);
    // Multiplies every pixel's colour by a per-pixel factor where it is opaque; used for light.
    template <class FactorAt>
    void Light(FactorAt factorAt) {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                uint32_t& p = image_.At(x, y);
                if (p & 0xff) p = Shade(p, factorAt(x, y));
            }
    }

    const pixelart::Image& Image() const { return image_; }
    pixelart::Image TakeImage() { return std::move(image_); }

private:
    PixelBox Clip(PixelBox b) const {
        return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, Width()),
                std::min(b.y1, Height())};
    }
    pixelart::Image image_;
};

}  // namespace pixelart

/*
 * Decides which pixels a shape covers and mixes colours into the picture. Bounds gives a box to
 * scan and Inside tests single points in it, so the two must agree for each shape. Lines and
 * pasted pictures go through Blend, which does the clipping; Outline writes its pixels directly.
 */
#include "pixelart/PixelCanvas.h"

#include <cstdlib>

namespace pixelart {

namespace {

// The ends are exclusive and a pixel generous: 28.6 to 35.4 becomes 28 to 37. Nothing is clipped
// to the canvas here.
PixelBox Box(float x0, float y0, float x1, float y1) {
    return {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)) + 1,
            int(std::ceil(y1)) + 1};
}

float SegmentDistanceSq(Vec2 a, Vec2 b, float x, float y) {
    const Vec2 ab = b - a;
    const Vec2 ap = Vec2{x, y} - a;
    const float len = ab.SqrMagnitude();
    // Clamping t to the segment gives a capsule its round ends. A zero-length segment uses t = 0
    // and acts as a circle.
    const float t = len > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len, 0.f, 1.f) : 0.f;
    return (ap - ab * t).SqrMagnitude();
}

}  // namespace

Polygon Star(Vec2 c, float outer, float inner, int points, float turn) {
    Polygon star;
    for (int i = 0; i < 2 * points; ++i) {
        // Subtracting a quarter turn puts the first tip at the top. Five tips make ten corners, 36
        // degrees apart.
        const float a = turn - 1.5707963f + i * 3.14159265f / points;
        const float r = i % 2 ? inner : outer;
        star.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return star;
}

bool Inside(const Circle& s, float x, float y) {
    return (Vec2{x, y} - s.c).SqrMagnitude() <= s.r * s.r;
}

bool Inside(const Ellipse& s, float x, float y) {
    const float dx = (x - s.c.x) / s.rx;
    const float dy = (y - s.c.y) / s.ry;
    return dx * dx + dy * dy <= 1;
}

bool Inside(const Rect& s, float x, float y) {
    // Half-open edges keep rectangles that share a side from painting the same pixel twice.
    return x >= s.x0 && x < s.x1 && y >= s.y0 && y < s.y1;
}

bool Inside(const RoundRect& s, float x, float y) {
    if (!Inside(Rect{s.x0, s.y0, s.x1, s.y1}, x, y)) return false;
    // Clamps to the rectangle shrunk by r, so only corner points end up at a distance. r must not
    // exceed half of either side, as clamp needs ordered limits.
    const float cx = std::clamp(x, s.x0 + s.r, s.x1 - s.r);
    const float cy = std::clamp(y, s.y0 + s.r, s.y1 - s.r);
    return (Vec2{x, y} - Vec2{cx, cy}).SqrMagnitude() <= s.r * s.r;
}

bool Inside(const Capsule& s, float x, float y) {
    return SegmentDistanceSq(s.a, s.b, x, y) <= s.r * s.r;
}

bool Inside(const Polygon& s, float x, float y) {
    // Even-odd crossing test.
    bool in = false;
    const size_t n = s.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = s.points[i];
        const Vec2 b = s.points[j];
        // The first test skips horizontal edges, so the division never sees a zero height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool Inside(const RingArc& s, float x, float y) {
    const float d = (Vec2{x, y} - s.c).SqrMagnitude();
    if (d < s.r0 * s.r0 || d > s.r1 * s.r1) return false;
    constexpr float kTurn = 6.2831853f;
    float a = std::atan2(y - s.c.y, x - s.c.x) - s.from;
    // Wraps the angle into one turn from the start, so arcs may cross the atan2 seam: from 3, a
    // point at -3 gives -6, then about 0.28.
    a -= kTurn * std::floor(a / kTurn);
    return a <= s.to - s.from;
}

bool Inside(const Heart& s, float x, float y) {
    // (u^2 + v^2 - 1)^3 - u^2 v^3 <= 0 with v pointing up; the curve spans about 1.14 units
    // to each side, 1.0 up and 1.0 down.
    const float u = (x - s.c.x) / s.size * 1.14f;
    const float v = -(y - s.c.y) / s.size * 1.14f + 0.1f;
    const float k = u * u + v * v - 1;
    return k * k * k - u * u * v * v * v <= 0;
}

PixelBox Bounds(const Circle& s) {
    return Box(s.c.x - s.r, s.c.y - s.r, s.c.x + s.r, s.c.y + s.r);
}

PixelBox Bounds(const Ellipse& s) {
    return Box(s.c.x - s.rx, s.c.y - s.ry, s.c.x + s.rx, s.c.y + s.ry);
}

PixelBox Bounds(const Rect& s) {
    return Box(s.x0, s.y0, s.x1, s.y1);
}

PixelBox Bounds(const RoundRect& s) {
    return Box(s.x0, s.y0, s.x1, s.y1);
}

PixelBox Bounds(const Capsule& s) {
    return Box(std::min(s.a.x, s.b.x) - s.r, std::min(s.a.y, s.b.y) - s.r,
               std::max(s.a.x, s.b.x) + s.r, std::max(s.a.y, s.b.y) + s.r);
}

PixelBox Bounds(const Polygon& s) {
    // Without points these limits stay reversed, and the clipped scan loops run zero times.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2& p : s.points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Box(x0, y0, x1, y1);
}

PixelBox Bounds(const RingArc& s) {
    return Box(s.c.x - s.r1, s.c.y - s.r1, s.c.x + s.r1, s.c.y + s.r1);
}

PixelBox Bounds(const Heart& s) {
    return Box(s.c.x - s.size * 1.05f, s.c.y - s.size * 1.05f, s.c.x + s.size * 1.05f,
               s.c.y + s.size * 1.05f);
}

void PixelCanvas::Blend(int x, int y, uint32_t c) {
    if (!image_.Contains(x, y)) return;
    const int sa = Alpha(c);
    if (sa == 0) return;
    uint32_t& d = image_.At(x, y);
    const int da = Alpha(d);
    // A transparent destination is replaced whole, so its hidden colour can't bleed into the
    // result.
    if (sa == 255 || da == 0) {
        d = c;
        return;
    }
    // Straight-alpha source-over.
    const float s = sa / 255.f;
    // Half over half, 128 on 128, gives 0.502 + 0.25 = 0.752, an alpha of 192. The early return
    // for zero alpha keeps the divisor above zero.
    const float dd = da / 255.f * (1 - s);
    const float out = s + dd;
    auto channel = [&](int sc, int dc) {
        return std::clamp(int((sc * s + dc * dd) / out + 0.5f), 0, 255);
    };
    d = Rgba(uint8_t(channel(Red(c), Red(d))), uint8_t(channel(Green(c), Green(d))),
             uint8_t(channel(Blue(c), Blue(d))),
             uint8_t(std::clamp(int(out * 255 + 0.5f), 0, 255)));
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, uint32_t c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Both steps may happen in one round, which makes a diagonal move: (0,0) to (2,1) paints
    // (0,0), (1,1) and (2,1).
    int err = dx + dy;
    for (;;) {
        Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PixelCanvas::Outline(uint32_t c, bool corners) {
    constexpr int kSolid = 128;
    // Neighbours are tested on a copy; otherwise each new contour pixel would count as solid and
    // the contour would spread.
    const pixelart::Image before = image_;
    auto solid = [&](int x, int y) {
        return before.Contains(x, y) && Alpha(before.At(x, y)) >= kSolid;
    };
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            if (solid(x, y)) continue;
            bool touches = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (corners)
                touches = touches || solid(x - 1, y - 1) || solid(x + 1, y - 1) ||
                          solid(x - 1, y + 1) || solid(x + 1, y + 1);
            if (touches) image_.At(x, y) = c;
        }
}

void PixelCanvas::Draw(const pixelart::Image& src, int dx, int dy) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) Blend(x + dx, y + dy, src.At(x, y));
}

}  // namespace pixelart

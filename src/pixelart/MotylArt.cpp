#include "pixelart/MotylArt.h"

#include <cmath>

#include "pixelart/ImageOps.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

constexpr uint32_t kWingEdge = Rgba(34, 20, 24);
constexpr Tones kWing{Rgba(196, 74, 20), Rgba(244, 134, 30), Rgba(255, 200, 90)};
constexpr Tones kBody{Rgba(40, 28, 26), Rgba(74, 54, 44), Rgba(120, 96, 80)};
constexpr uint32_t kSpot = Rgba(255, 250, 236);

// The right wings, in pixel coordinates, with the body's axis at x = 32.
constexpr Vec2 kForewing[] = {{33, 22}, {42, 12}, {54, 8},  {60, 12},
                              {60, 22}, {54, 30}, {44, 33}, {34, 32}};
constexpr Vec2 kHindwing[] = {{33, 32}, {44, 34}, {53, 38}, {55, 47}, {49, 55}, {41, 56}, {35, 47}};

// The wing's outline squeezed towards the body by `flap` (1 = spread flat) and mirrored for
// the left side; `inset` shrinks it towards its own middle to leave a dark border.
template <size_t N>
Polygon Wing(const Vec2 (&points)[N], float side, float flap, float inset) {
    Vec2 centre{0, 0};
    for (const Vec2& p : points) centre = centre + p * (1.f / N);
    Polygon wing;
    for (const Vec2& p : points) {
        const Vec2 d = p - centre;
        const float len = d.Magnitude();
        const Vec2 q = len > inset ? centre + d * ((len - inset) / len) : centre;
        wing.points.push_back({32 + side * (q.x - 32) * flap, q.y});
    }
    return wing;
}

void DrawWings(PixelCanvas& c, float flap) {
    for (float side : {-1.f, 1.f}) {
        for (const Polygon& edge : {Wing(kForewing, side, flap, 0), Wing(kHindwing, side, flap, 0)})
            c.Fill(edge, kWingEdge);
        for (const Polygon& inner :
             {Wing(kForewing, side, flap, 3.5f), Wing(kHindwing, side, flap, 3)}) {
            c.Paint(inner, [side](int x, int y) {
                const float out = std::abs(x + 0.5f - 32) / 28;
                return kWing.At(0.35f + out * 0.6f - (y - 10) / 120.f + (side < 0 ? 0 : -0.05f));
            });
        }
        // Veins from the wing roots and white dots on the border.
        const auto at = [&](Vec2 p) { return Vec2{32 + side * (p.x - 32) * flap, p.y}; };
        for (const Vec2& tip :
             {Vec2{52, 12}, Vec2{56, 22}, Vec2{48, 30}, Vec2{50, 44}, Vec2{44, 52}}) {
            const Vec2 root = at(tip.y < 32 ? Vec2{35, 26} : Vec2{35, 37});
            const Vec2 end = at(tip);
            c.Line(int(root.x), int(root.y), int(end.x), int(end.y), kWingEdge);
        }
        for (const Vec2& dot : {Vec2{57, 13}, Vec2{58, 19}, Vec2{52, 52}, Vec2{46, 54}})
            c.Fill(Circle{at(dot), flap > 0.5f ? 1.2f : 0.7f}, kSpot);
        c.Fill(Circle{at({48, 22}), 2.6f * flap + 0.5f}, kWing.light);
    }
}

Image MotylFacingUp(int frame) {
    // Spread, half, nearly closed, half: one wing beat per loop.
    static constexpr float kFlap[4] = {1, 0.68f, 0.32f, 0.68f};
    PixelCanvas c;
    DrawWings(c, kFlap[frame]);
    c.Paint(Capsule{{32, 20}, {32, 46}, 2.6f},
            [](int x, int y) { return y % 4 == 0 ? kBody.dark : kBody.At(x < 32 ? 0.9f : 0.5f); });
    c.Fill(Circle{{32, 17}, 3.4f}, kBody.mid);
    for (float side : {-1.f, 1.f}) {
        c.Line(32 + int(side), 14, 32 + int(side * 6), 5, kBody.dark);
        c.Fill(Circle{{32.5f + side * 6.5f, 4.5f}, 1.7f}, kBody.dark);
        c.Set(int(32 + side * 2), 16, Rgba(255, 236, 120));
    }
    c.Outline(kInk);
    return c.TakeImage();
}

}  // namespace

void AddMotylArt(SpriteSet& set) {
    // Drawn heading up; the other headings are quarter turns of the same drawing.
    static constexpr const char* kNames[4] = {"Motyl/up", "Motyl/right", "Motyl/down",
                                              "Motyl/left"};
    for (int turn = 0; turn < 4; ++turn)
        set.Add(kNames[turn], Animate(4, 12, true, [turn](int f, PixelCanvas& c) {
                    c.Draw(RotateQuarters(MotylFacingUp(f), turn));
                }));
}

}  // namespace pixelart

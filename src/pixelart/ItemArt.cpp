/*
 * Draws the boulder and the two diamonds, and registers them under their names. The boulder is a
 * shape with a shading function for its pixels, with marks laid over it. Both diamonds share one
 * table of points and facets, which DrawGem scales and moves; the loose gem animates its glints
 * and lit facet, and the mounted one is a single picture with metal drawn over the gem. Outlines
 * are drawn before the gems' glints, so that the sparkle gets no dark rim.
 */
#include "pixelart/ItemArt.h"

#include <cmath>

#include "pixelart/Noise.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

// --- Stone: a lumpy boulder. Its dimples, crack and quartz vein are off-centre so a turn of
// the sprite while it rolls is easy to see.

constexpr Vec2 kStoneCentre{32, 32};

struct Boulder {};

// The radius varies by at most 1.5 around 27. The whole-number factors 3 and 5 make the outline
// close where the angle jumps from pi to -pi.
float BoulderRadius(float angle) {
    return 27 + 0.9f * std::sin(3 * angle + 0.7f) + 0.6f * std::sin(5 * angle + 2.1f);
}

bool Inside(const Boulder&, float x, float y) {
    const Vec2 d = Vec2{x, y} - kStoneCentre;
    return d.Magnitude() <= BoulderRadius(std::atan2(d.y, d.x));
}

// Reaches 31 pixels from the centre, enough for the largest radius of 28.5. Raise it if
// BoulderRadius may grow past that.
PixelBox Bounds(const Boulder&) {
    return {1, 1, 63, 63};
}

uint32_t StoneColour(int x, int y) {
    const Vec2 d = (Vec2{x + 0.5f, y + 0.5f} - kStoneCentre) * (1 / 27.f);
    // Treats the stone as a ball of radius 27 and finds how far the surface faces the viewer. The
    // outline reaches beyond 27, where the root's argument would be negative, hence the max.
    const float nz = std::sqrt(std::max(0.f, 1 - d.SqrMagnitude()));
    // Light from the upper left, a little from the front.
    const float lambert = std::max(0.f, -0.55f * d.x - 0.62f * d.y + 0.56f * nz);
    float t = 0.08f + 0.9f * lambert + 0.16f * (TileNoise(x, y, 4, kSpriteSize, 101) - 0.5f);
    // The vein is a strip about 2.6 pixels wide along a circle of radius 30 around (60, 64), so it
    // crosses the stone as a curve.
    const float vein = (Vec2{x + 0.5f, y + 0.5f} - Vec2{60, 64}).Magnitude();
    if (std::abs(vein - 30) < 1.3f) return Mix(Rgba(214, 206, 188), Rgba(150, 142, 128), 1 - t);
    return RampAt({Rgba(52, 48, 48), Rgba(80, 74, 70), Rgba(110, 102, 94), Rgba(142, 134, 122),
                   Rgba(178, 170, 156)},
                  t, x, y);
}

Image Stone() {
    PixelCanvas c;
    c.Paint(Boulder{}, StoneColour);
    for (const Circle& dimple :
         {Circle{{19, 22}, 3.2f}, Circle{{44, 44}, 2.6f}, Circle{{49, 30}, 1.8f}}) {
        // The pale disc lies slightly to the lower right and the dark one covers most of it,
        // leaving a bright lip on the side that faces the light.
        c.Fill(Circle{{dimple.c.x + 0.8f, dimple.c.y + 0.8f}, dimple.r}, Rgba(170, 162, 148));
        c.Fill(dimple, Rgba(58, 54, 52));
    }
    static constexpr int kCrack[][2] = {{7, 38}, {14, 40}, {18, 46}, {25, 48}, {28, 55}};
    // Five points make four segments. The pale line one pixel lower is drawn first and gives the
    // crack a lit lower edge.
    for (int i = 0; i + 1 < 5; ++i) {
        c.Line(kCrack[i][0], kCrack[i][1] + 1, kCrack[i + 1][0], kCrack[i + 1][1] + 1,
               Rgba(150, 142, 128));
        c.Line(kCrack[i][0], kCrack[i][1], kCrack[i + 1][0], kCrack[i + 1][1], Rgba(36, 32, 34));
    }
    c.Line(18, 46, 16, 51, Rgba(36, 32, 34));
    c.Outline(kInk);
    return c.TakeImage();
}

// --- Diamond: a brilliant-cut gem seen from the side, drawn as flat facets.

struct Facet {
    // Corners as indices into kGemPoints.
    int a, b, c;
    // Index into kGemRamp, before the lit facet's extra step.
    int tone;
};

// Table corners, girdle points and the pavilion's tip.
constexpr Vec2 kGemPoints[] = {{18, 11}, {46, 11}, {5, 25},  {18, 25},
                               {32, 25}, {46, 25}, {59, 25}, {32, 58}};
// These names index kGemPoints, so their order must match that table.
enum { T0, T1, G0, G1, G2, G3, G4, Tip };
constexpr Facet kFacets[] = {{G0, T0, G1, 3},  {T0, G2, G1, 2},  {T0, T1, G2, 4},
                             {T1, G3, G2, 2},  {T1, G4, G3, 1},  {G0, G1, Tip, 2},
                             {G1, G2, Tip, 3}, {G2, G3, Tip, 1}, {G3, G4, Tip, 0}};
constexpr int kGemTones = 6;
constexpr uint32_t kGemRamp[kGemTones] = {Rgba(18, 56, 138),   Rgba(28, 104, 198),
                                          Rgba(56, 164, 232),  Rgba(124, 214, 250),
                                          Rgba(206, 246, 255), kWhite};
constexpr uint32_t kGemInk = Rgba(12, 18, 52);
constexpr uint32_t kGlint = Rgba(255, 252, 220);

// Draws a cross with pale blue tips and a 3 x 3 centre over it. An arm of 0 draws nothing, which
// lets the frame tables switch a glint off.
void DrawGlint(PixelCanvas& c, int x, int y, int arm) {
    if (arm <= 0) return;
    for (int i = 1; i <= arm; ++i) {
        const uint32_t colour = i < arm ? kWhite : Rgba(190, 240, 255);
        c.Set(x + i, y, colour);
        c.Set(x - i, y, colour);
        c.Set(x, y + i, colour);
        c.Set(x, y - i, colour);
    }
    c.Fill(Rect{x - 1.f, y - 1.f, x + 2.f, y + 2.f}, kGlint);
}

// Draws the gem scaled about (32, 32) and moved by `offset`; `litFacet` is one step brighter.
void DrawGem(PixelCanvas& c, Vec2 offset, float scale, int litFacet) {
    // With scale 0.66 and offset (0, -3), the tip at y = 58 lands at 32 + 26 * 0.66 - 3 = 46.16.
    const auto place = [&](int i) {
        return Vec2{32, 32} + (kGemPoints[i] - Vec2{32, 32}) * scale + offset;
    };
    for (int i = 0; i < int(std::size(kFacets)); ++i) {
        const Facet& f = kFacets[i];
        // The cap of 4 keeps the ramp's last colour, white, out of the facets, so the table's edge
        // stands out.
        const int tone = std::min(f.tone + (i == litFacet), kGemTones - 2);
        c.Fill(Polygon{{place(f.a), place(f.b), place(f.c)}}, kGemRamp[tone]);
    }
    // Facet edges catch the light.
    const auto edge = [&](int a, int b, uint32_t colour) {
        const Vec2 p = place(a), q = place(b);
        c.Line(int(p.x), int(p.y), int(q.x), int(q.y), colour);
    };
    for (const Facet& f : kFacets) {
        edge(f.a, f.b, Fade(kGemRamp[4], 0.55f));
        edge(f.b, f.c, Fade(kGemRamp[4], 0.55f));
    }
    // The girdle and the table's edge come last, so the fainter facet lines don't cover them.
    edge(G0, G4, kGemRamp[4]);
    edge(T0, T1, kWhite);
}

Animation Diamond() {
    constexpr int kFrames = 6;
    // The glint swells and fades on the table while a second one answers on the pavilion.
    static constexpr int kMainArm[kFrames] = {2, 4, 7, 4, 2, 0};
    static constexpr int kSecondArm[kFrames] = {0, 0, 1, 3, 5, 2};
    // Indices into kFacets, one per frame.
    static constexpr int kLitFacet[kFrames] = {0, 2, 2, 6, 7, 3};
    return Animate(kFrames, 10, true, [](int f, PixelCanvas& c) {
        DrawGem(c, {0, 0}, 1, kLitFacet[f]);
        c.Outline(kGemInk);
        DrawGlint(c, 24, 16, kMainArm[f]);
        DrawGlint(c, 40, 36, kSecondArm[f]);
    });
}

Image DiamondStatic() {
    // Small enough that the pavilion's tip sits in the socket at y = 46.
    constexpr float kScale = 0.66f;
    PixelCanvas c;
    DrawGem(c, {0, -3}, kScale, 2);
    const auto steel = [](int x, int y) {
        // Brightness falls from left to right across the whole mount, so the separate metal parts
        // look like one piece.
        const float t = 0.75f - (x - 12) / 44.f + 0.1f * Hash01(x, y, 111);
        return RampAt(
            {Rgba(50, 52, 64), Rgba(82, 86, 100), Rgba(120, 126, 142), Rgba(170, 176, 190)}, t, x,
            y);
    };
    // Claws grip the girdle from the socket.
    c.Paint(Capsule{{14, 45}, {14, 26}, 2}, steel);
    // The claws stand at x = 14 and 50, where the scaled girdle ends (14.2 and 49.8). A change of
    // kScale or of the offset needs new claw positions.
    c.Paint(Capsule{{50, 45}, {50, 26}, 2}, steel);
    c.Paint(Capsule{{14, 25}, {17, 24}, 1.5f}, steel);
    c.Paint(Capsule{{50, 25}, {47, 24}, 1.5f}, steel);
    c.Paint(Polygon{{{12, 44}, {52, 44}, {48, 56}, {16, 56}}}, steel);
    c.Paint(Rect{8, 56, 56, 64}, steel);
    // Light strips along the top edges of the socket and the base, drawn after the steel so that
    // they stay visible.
    c.Fill(Rect{12, 44, 52, 46}, Rgba(196, 202, 214));
    c.Fill(Rect{8, 56, 56, 57}, Rgba(196, 202, 214));
    for (float x : {20.f, 32.f, 44.f}) {
        c.Fill(Circle{{x, 51}, 1.8f}, Rgba(40, 40, 52));
        c.Set(int(x) - 1, 50, Rgba(210, 214, 226));
    }
    c.Outline(kGemInk);
    DrawGlint(c, 26, 19, 3);
    return c.TakeImage();
}

}  // namespace

void AddItemArt(SpriteSet& set) {
    set.Add("Stone", Still(Stone()));
    set.Add("Diamond", Diamond());
    set.Add("DiamondStatic", Still(DiamondStatic()));
}

}  // namespace pixelart

/*
 * Draws the fence, the gate and the mirror, and registers their animations by name. Moving parts
 * take a pixel offset (drop or open) and the portal takes a phase, so closed, opening and open
 * sprites come from the same drawing functions with other numbers. Pieces are painted back to
 * front and often rely on later ones to hide their excess. The coordinates are fixed pixel
 * positions that several functions share, so moving one part usually means changing others as
 * well.
 */
#include "pixelart/FixtureArt.h"

#include <cmath>
#include <string>

#include "pixelart/Noise.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

// --- Fence: iron bars with spear tips that sink into a stone sill when it opens.

constexpr int kSillTop = 56;
// Centre columns of the bars. DrawFenceBars and DrawSill both use them, which keeps the slots
// under the bars.
constexpr float kBarX[] = {8, 20, 32, 44, 56};

// Paints the two cross rails first, then the bars and their gold tips over them. `drop` moves the
// lot down, with no clipping at the sill; DrawFence does that.
void DrawFenceBars(PixelCanvas& c, float drop) {
    const auto iron = [](int x, int y, float left) {
        // Light from the left: without the noise, t falls from 0.68 in a bar's first column to
        // 0.12 in its fifth.
        const float t = 0.75f - (x + 0.5f - left) * 0.14f + 0.1f * Hash01(x, y, 71);
        return RampAt(
            {Rgba(40, 44, 58), Rgba(68, 74, 92), Rgba(104, 112, 132), Rgba(150, 158, 178)}, t, x,
            y);
    };
    for (float y : {16.f, 40.f})
        c.Paint(Rect{3, y + drop, 61, y + 4 + drop}, [&](int x, int py) {
            // The rail's top edge is bright and the rest dull, which makes it look rounded.
            const float t = py - (y + drop) < 1.5f ? 0.85f : 0.4f;
            return RampAt(
                {Rgba(40, 44, 58), Rgba(68, 74, 92), Rgba(104, 112, 132), Rgba(150, 158, 178)},
                t + 0.1f * Hash01(x, py, 72), x, py);
        });
    for (float bx : kBarX) {
        const float left = bx - 2.5f;
        c.Paint(Rect{left, 9 + drop, bx + 2.5f, float(kSillTop) + drop},
                [&](int x, int y) { return iron(x, y, left); });
        c.Paint(
            Polygon{{{bx - 4, 11 + drop}, {bx + 4, 11 + drop}, {bx, 1 + drop}}},
            [bx](int x, int) { return x + 0.5f < bx ? Rgba(250, 214, 96) : Rgba(196, 146, 44); });
    }
}

// The count a fence opens at, one digit a sprite, in the gold of the spear tips with a dark rim so
// that it reads over the bars: a 3 x 5 glyph of 8-pixel cells in the middle of the tile.
constexpr const char* kDigitGlyphs[10][5] = {
    {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"},
    {"111", "001", "111", "100", "111"}, {"111", "001", "111", "001", "111"},
    {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    {"111", "100", "111", "101", "111"}, {"111", "001", "001", "010", "010"},
    {"111", "101", "111", "101", "111"}, {"111", "101", "111", "001", "111"},
};

// `digit` indexes the glyph table unchecked and must be 0 to 9. The glyph covers x 20 to 44 and y
// 12 to 52.
void DrawCountDigit(PixelCanvas& c, int digit) {
    constexpr float kCell = 8, kLeft = 20, kTop = 12;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            if (kDigitGlyphs[digit][row][col] != '1') continue;
            const float x = kLeft + col * kCell, y = kTop + row * kCell;
            c.Paint(Rect{x, y, x + kCell, y + kCell}, [row](int, int py) {
                return py % 8 < 2 && row == 0 ? Rgba(255, 236, 150) : Rgba(240, 196, 72);
            });
        }
    c.Outline(kInk, true);
    c.Outline(kInk, true);
}

void DrawSill(PixelCanvas& c) {
    c.Paint(Rect{0, kSillTop, kSpriteSize, kSpriteSize}, [](int x, int y) {
        float t = 0.35f + 0.3f * Hash01(x, y, 73);
        // The top row skips the noise and gets a nearly full brightness, which reads as a lit
        // edge.
        if (y == kSillTop) t = 0.95f;
        return RampAt({Rgba(54, 50, 50), Rgba(82, 76, 72), Rgba(112, 104, 96), Rgba(150, 142, 130)},
                      t, x, y);
    });
    // The slots the bars sink into.
    for (float bx : kBarX) c.Fill(Rect{bx - 3, kSillTop + 1.f, bx + 3, kSillTop + 3.f}, kInk);
}

// The bars get a canvas of their own so that they can be outlined and then cut off at the sill.
// Drawing them straight onto `c` would leave their lower ends showing over or below the stone. The
// sill comes last and adds its slots.
void DrawFence(PixelCanvas& c, float drop) {
    PixelCanvas bars;
    DrawFenceBars(bars, drop);
    bars.Outline(kInk);
    // Only what is still above the sill shows.
    for (int y = 0; y < kSillTop; ++y)
        for (int x = 0; x < kSpriteSize; ++x) c.Set(x, y, bars.Get(x, y));
    DrawSill(c);
}

// --- Gate: a stone arch with a double wooden door in front of a swirling portal.

constexpr Vec2 kArchCentre{32, 28};
// The outer and inner radius match the pillars' straight sides: 32 ± 28 gives 4 and 60, 32 ± 16
// gives 16 and 48. Change them together with InArch and InDoorway, or the curve and the pillars no
// longer meet.
constexpr float kArchOuter = 28, kArchInner = 16;
constexpr Vec2 kPortalCentre{32, 38};

// A round-topped opening: a rectangle below the arch centre joined with a full circle around it.
// The portal, the doors and the hole in the stone use this one test, so they fit without gaps.
bool InDoorway(float x, float y) {
    return (x >= 16 && x < 48 && y >= kArchCentre.y) ||
           (Vec2{x, y} - kArchCentre).SqrMagnitude() <= kArchInner * kArchInner;
}

bool InArch(float x, float y) {
    return (x >= 4 && x < 60 && y >= kArchCentre.y) ||
           (Vec2{x, y} - kArchCentre).SqrMagnitude() <= kArchOuter * kArchOuter;
}

uint32_t ArchStone(int x, int y) {
    const float px = x + 0.5f, py = y + 0.5f;
    bool seam;
    if (py < kArchCentre.y) {
        // Wedge-shaped voussoirs: seams along rays from the arch centre.
        const float a = std::atan2(py - kArchCentre.y, px - kArchCentre.x);
        // Above the centre the angle runs from -pi to 0, so sector runs from 0 to 7 and a seam
        // falls on each whole number, about 26 degrees apart. The second test adds a ring at
        // radius 22, midway between the inner 16 and the outer 28.
        const float sector = (a + kPi) / (kPi / 7);
        seam = std::abs(sector - std::round(sector)) < 0.06f ||
               std::abs((Vec2{px, py} - kArchCentre).Magnitude() - 22) < 0.6f;
    } else {
        // Courses are nine rows high: the seams are at y = 36, 45, 54 and 63. y is at least 28
        // here, so the remainder is never negative.
        seam = (y - 28) % 9 == 8 || x == 10;
    }
    if (seam) return Rgba(60, 52, 50);
    const float t = 0.35f + 0.35f * TileNoise(x, y, 8, kSpriteSize, 81) + 0.15f * Hash01(x, y, 82) +
                    (px < 20   ? 0.12f
                     : px > 44 ? -0.12f
                               : 0);
    return RampAt({Rgba(86, 78, 74), Rgba(116, 106, 98), Rgba(146, 136, 122), Rgba(178, 168, 150),
                   Rgba(206, 198, 180)},
                  t, x, y);
}

uint32_t Portal(int x, int y, float phase) {
    const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - kPortalCentre;
    const float r = d.Magnitude();
    const float a = std::atan2(d.y, d.x);
    // The whole-number factor 3 gives three arms that join up where atan2 jumps from pi to -pi.
    // The r term bends them into a spiral, and a phase step of 1 is a full turn of the sine, so
    // phase 1 looks like phase 0.
    const float swirl = 0.5f + 0.5f * std::sin(3 * a + r * 0.45f - phase * 2 * kPi);
    // Half the brightness comes from the swirl, half from a glow that fades to nothing 24 pixels
    // from the centre.
    const float t = 0.5f * swirl + 0.5f * std::max(0.f, 1 - r / 24);
    return RampAt({Rgba(26, 10, 54), Rgba(66, 28, 130), Rgba(104, 78, 214), Rgba(150, 176, 255),
                   Rgba(236, 244, 255)},
                  t, x, y);
}

uint32_t DoorWood(int x, int y) {
    // Planks are four columns wide, counted from the doorway's left side at 16, and the last
    // column is the dark gap. The caller passes the wood's own column, so the hash keeps a plank's
    // tint while the door slides.
    const int plank = (x - 16) / 4;
    const bool edge = (x - 16) % 4 == 3;
    if (edge) return Rgba(58, 34, 20);
    const float t = 0.45f + 0.2f * (Hash01(plank, 0, 83) - 0.5f) + 0.25f * Hash01(x / 2, y / 3, 84);
    return RampAt({Rgba(76, 44, 24), Rgba(104, 64, 34), Rgba(134, 86, 46), Rgba(162, 110, 62)}, t,
                  x, y);
}

// Draws both door leaves, each slid `open` pixels towards its side of the arch.
void DrawDoors(PixelCanvas& c, float open) {
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            if (!InDoorway(x + 0.5f, y + 0.5f)) continue;
            // With open = 8.5 the left leaf ends at x = 23, which shows wood column 23 + 8 = 31,
            // its meeting edge. The leaf's outer part is what disappears behind the pillar.
            const bool leftLeaf = x < 32 - open;
            const bool rightLeaf = x >= 32 + open;
            if (!leftLeaf && !rightLeaf) continue;
            // The wood moves with its leaf.
            const int wx = leftLeaf ? x + int(open) : x - int(open);
            uint32_t colour = DoorWood(wx, y);
            // Two iron bands with a rivet every six columns replace the wood. They use wx, so the
            // rivets travel with the leaf.
            if ((y >= 36 && y < 39) || (y >= 53 && y < 56))
                colour = (wx % 6 == 2) ? Rgba(190, 190, 200) : Rgba(48, 48, 60);
            if (wx == 31 || wx == 32) colour = Rgba(40, 22, 14);
            c.Set(x, y, colour);
        }
    for (float side : {-1.f, 1.f}) {
        // The ring handles sit four pixels from the middle and move outwards with the leaves. They
        // are skipped once their centre leaves the doorway, which happens from open = 12 on;
        // otherwise they would be drawn on the stone.
        const float hx = 32 + side * (4 + open);
        if (hx > 16 && hx < 48) c.Fill(RingArc{{hx, 46}, 1.5f, 3, 0, 2 * kPi}, Rgba(232, 190, 80));
    }
}

// The stone arch is the same in every frame, so it is drawn once.
Image Arch() {
    PixelCanvas c;
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (InArch(px, py) && !InDoorway(px, py)) c.Set(x, y, ArchStone(x, y));
        }
    return c.TakeImage();
}

// The portal fills the whole doorway even when the gate is shut, and the leaves then cover it, so
// any gap between them shows the portal. The keystone and the doorstep go over the arch, and the
// outline comes last to take in the finished shape.
void DrawGate(PixelCanvas& c, const Image& arch, float open, float phase) {
    c.Draw(arch);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x)
            if (InDoorway(x + 0.5f, y + 0.5f)) c.Set(x, y, Portal(x, y, phase));
    DrawDoors(c, open);
    // Keystone with a gem sign: this door opens for diamonds.
    c.Fill(Polygon{{{26, 0}, {38, 0}, {36, 11}, {28, 11}}}, Rgba(196, 186, 166));
    c.Fill(Polygon{{{32, 2}, {35.5f, 5.5f}, {32, 9}, {28.5f, 5.5f}}}, Rgba(90, 220, 250));
    c.Fill(Rect{10, 60, 54, 64}, Rgba(120, 110, 100));
    c.Fill(Rect{10, 60, 54, 61}, Rgba(170, 160, 144));
    c.Outline(kInk);
}

// --- Magic mirror: an oval glass in a gilded frame on a small stand.

constexpr Vec2 kMirrorCentre{32, 28};

Animation MagicMirror() {
    constexpr int kFrames = 8;
    return Animate(kFrames, 8, true, [](int f, PixelCanvas& c) {
        const auto gold = [](int x, int y) {
            const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - kMirrorCentre;
            // Brightness falls towards the lower right, so the frame, post and foot seem lit from
            // the upper left.
            const float t = 0.55f - 0.4f * (d.x / 20 + d.y / 26) * 0.7f + 0.1f * Hash01(x, y, 91);
            return RampAt(
                {Rgba(104, 64, 18), Rgba(168, 116, 38), Rgba(220, 174, 66), Rgba(252, 228, 140)}, t,
                x, y);
        };
        // Foot, post and the solid gold oval come first; the glass is painted over the oval later
        // and leaves only a rim of it as the frame.
        c.Paint(Polygon{{{19, 63}, {45, 63}, {39, 56}, {25, 56}}}, gold);
        c.Paint(Rect{29, 50, 35, 57}, gold);
        c.Paint(Ellipse{kMirrorCentre, 20, 26}, gold);
        c.Fill(Circle{{32, 4}, 4}, Rgba(230, 60, 150));
        c.Fill(Circle{{31, 3}, 1.5f}, Rgba(255, 190, 230));
        for (float side : {-1.f, 1.f}) c.Fill(Circle{{32 + side * 20, 28}, 3}, Rgba(230, 60, 150));
        // The glass reflects a pale sky; a gleam crosses it once per loop.
        const float gleam = -36 + 9.f * f;
        c.Paint(Ellipse{kMirrorCentre, 15, 21}, [gleam](int x, int y) {
            const float t = 0.85f - (y - 7) / 46.f + 0.12f * std::sin((x + y) * 0.3f);
            uint32_t colour = RampAt(
                {Rgba(48, 70, 130), Rgba(76, 118, 186), Rgba(120, 172, 226), Rgba(190, 226, 250)},
                t, x, y);
            const float band = float(x - y) - gleam;
            if (std::abs(band) < 3 || std::abs(band - 8) < 1.2f) colour = Mix(colour, kWhite, 0.7f);
            return colour;
        });
        // With y pointing down, these angles lie in the upper left, on the side the light comes
        // from.
        c.Fill(RingArc{kMirrorCentre, 12, 13.2f, kPi * 1.05f, kPi * 1.4f}, Rgba(240, 250, 255));
        c.Outline(kInk);
        // A thin dark line parts glass and frame.
        c.Paint(
            Difference<Ellipse, Ellipse>{{kMirrorCentre, 15.5f, 21.5f}, {kMirrorCentre, 15, 21}},
            [](int, int) { return Rgba(70, 40, 12); });
    });
}

}  // namespace

void AddFixtureArt(SpriteSet& set) {
    constexpr int kFenceFrames = 6;
    set.Add("Fence/closed", Animate(1, 1, true, [](int, PixelCanvas& c) { DrawFence(c, 0); }));
    // The first frame has already dropped 8.3 pixels, as the closed sprite covers 0. The last has
    // dropped 50, which leaves the tips at y = 51, just above the sill.
    set.Add("Fence/opening", Animate(kFenceFrames, 12, false, [](int f, PixelCanvas& c) {
                DrawFence(c, (f + 1) * 50.f / kFenceFrames);
            }));
    for (int d = 0; d < 10; ++d)
        set.Add("Fence/count/" + std::to_string(d),
                Animate(1, 1, true, [d](int, PixelCanvas& c) { DrawCountDigit(c, d); }));
    constexpr int kGateFrames = 6, kPortalFrames = 4;
    // Drawn once and captured by reference in the lambdas below, so they have to run before this
    // function returns.
    const Image arch = Arch();
    set.Add("Gate/closed",
            Animate(1, 1, true, [&arch](int, PixelCanvas& c) { DrawGate(c, arch, 0, 0); }));
    // The last frame opens by 17. The doorway spans columns 16 to 47, and a leaf would need x
    // below 15 or at least 49, so no door is left to see.
    set.Add("Gate/opening", Animate(kGateFrames, 10, false, [&arch](int f, PixelCanvas& c) {
                DrawGate(c, arch, (f + 1) * 17.f / kGateFrames, f / 4.f);
            }));
    // Phases 0, 0.25, 0.5 and 0.75; the next would be 1, which equals 0, so the loop has no jump.
    set.Add("Gate/open", Animate(kPortalFrames, 8, true, [&arch](int f, PixelCanvas& c) {
                DrawGate(c, arch, 17, float(f) / kPortalFrames);
            }));
    set.Add("MagicMirror", MagicMirror());
}

}  // namespace pixelart

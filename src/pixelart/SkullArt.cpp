/*
 * Draws a skull in four headings, each a looping four-frame animation at 6 frames per second. The
 * heading and frame number fix one shared centre, and the wisp, jaw, face and eyes are all placed
 * from it, so they move together. Shapes are laid back to front, the wisp first and the outline
 * last.
 */
#include "pixelart/SkullArt.h"

#include <cmath>

#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

constexpr Tones kBone{Rgba(150, 138, 118), Rgba(218, 208, 186), Rgba(250, 246, 232)};
constexpr uint32_t kHollow = Rgba(34, 12, 26);
constexpr uint32_t kGlow = Rgba(255, 64, 40);
constexpr uint32_t kWisp = Rgba(130, 240, 170);

struct Heading {
    const char* name;
    int dx, dy;
};

// Floats with a bob, chatters its jaw, and looks and leans where it goes while a ghostly wisp
// trails behind it.
Image Skull(const Heading& h, int frame) {
    // Negative values lift the skull, since y grows downwards; the frame must be 0 to 3.
    static constexpr int kBob[4] = {0, -1, -2, -1};
    PixelCanvas c;
    const float ox = 32 + h.dx * 2.f;
    const float oy = 26 + kBob[frame] + h.dy * 2.f;
    // The wisp: fading puffs below, swept against the heading.
    for (int i = 0; i < 4; ++i) {
        const float t = i / 3.f;
        // Four frames of a quarter turn each make one full cycle, so the sway closes with the
        // loop.
        const float wave = std::sin(frame * kPi / 2 + i * 1.7f) * 2;
        // Heading right, the puffs trail from 6 to 15 pixels left of the centre, before the sway.
        const Vec2 p{ox - h.dx * (6 + 9 * t) + wave, oy + 18 + 10 * t - h.dy * 6 * t};
        c.Fill(Circle{p, 6.5f - 4 * t}, Fade(kWisp, 0.85f - 0.45f * t));
    }
    // The light sits 6 left of and 7 above the centre: the tone is 1.15 there and 0.15 at 26
    // pixels away. Jaw, cranium and face share it, so they read as one solid.
    const auto bone = [ox, oy](int x, int y) {
        const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - Vec2{ox - 6, oy - 7};
        return kBone.At(1.15f - d.Magnitude() / 26);
    };
    const float jaw = frame == 1 || frame == 2 ? 2.f : 0.f;
    // The jaw goes down first so that the cranium and face cover its top edge.
    c.Paint(Polygon{{{ox - 10, oy + 12 + jaw},
                     {ox + 10, oy + 12 + jaw},
                     {ox + 9, oy + 19 + jaw},
                     {ox + 5, oy + 22 + jaw},
                     {ox - 5, oy + 22 + jaw},
                     {ox - 9, oy + 19 + jaw}}},
            bone);
    c.Paint(Circle{{ox, oy}, 17}, bone);
    c.Paint(Polygon{{{ox - 13, oy + 6}, {ox + 13, oy + 6}, {ox + 11, oy + 15}, {ox - 11, oy + 15}}},
            bone);
    for (float side : {-1.f, 1.f}) {
        const Vec2 socket{ox + side * 7, oy + 3};
        c.Fill(Ellipse{socket, 5.5f, 6}, kHollow);
        const Vec2 pupil = socket + Vec2{float(h.dx), float(h.dy)} * 2.2f;
        c.Fill(Circle{pupil, 2.4f}, kGlow);
        c.Set(int(pupil.x), int(pupil.y), Rgba(255, 220, 160));
    }
    c.Fill(Polygon{{{ox, oy + 8}, {ox - 2.5f, oy + 13}, {ox + 2.5f, oy + 13}}}, kHollow);
    // Teeth: a dark gap between the rows, split every three pixels.
    c.Fill(Rect{ox - 8, oy + 15, ox + 8, oy + 16 + jaw}, kHollow);
    for (int x = -6; x <= 6; x += 3) {
        c.Fill(Rect{ox + x, oy + 12.5f, ox + x + 1, oy + 15}, kBone.dark);
        c.Fill(Rect{ox + x, oy + 16 + jaw, ox + x + 1, oy + 18.5f + jaw}, kBone.dark);
    }
    c.Line(int(ox) + 4, int(oy) - 16, int(ox) + 7, int(oy) - 10, kBone.dark);
    c.Line(int(ox) + 7, int(oy) - 10, int(ox) + 5, int(oy) - 7, kBone.dark);
    c.Outline(kInk);
    return c.TakeImage();
}

}  // namespace

void AddSkullArt(SpriteSet& set) {
    static constexpr Heading kHeadings[4] = {
        {"Skull/left", -1, 0}, {"Skull/right", 1, 0}, {"Skull/up", 0, -1}, {"Skull/down", 0, 1}};
    for (const Heading& h : kHeadings)
        set.Add(h.name, Animate(4, 6, true, [&h](int f, PixelCanvas& c) { c.Draw(Skull(h, f)); }));
}

}  // namespace pixelart

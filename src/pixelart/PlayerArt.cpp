/*
 * Draws the digger from simple shapes and registers the player's animations. Each animation fills
 * in a Pose for every frame, Miner paints that pose on a canvas of its own and outlines it, and
 * the frame then receives the picture as it is, mirrored, or turned, shrunk and faded. Within a
 * pose the painting order is the depth order, since later parts cover earlier ones. The drawing
 * coordinates are fixed for the default 64 x 64 canvas.
 */
#include "pixelart/PlayerArt.h"

#include <cmath>

#include "pixelart/ImageOps.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

// Each material lists its shadow, middle and highlight colours in that order. The shading code
// picks between them with At, where larger values are lighter.
constexpr Tones kHelmet{Rgba(176, 118, 22), Rgba(240, 188, 40), Rgba(255, 236, 140)};
constexpr Tones kSkin{Rgba(186, 112, 78), Rgba(234, 164, 120), Rgba(252, 208, 166)};
constexpr Tones kShirt{Rgba(128, 30, 34), Rgba(194, 52, 46), Rgba(236, 98, 76)};
constexpr Tones kOveralls{Rgba(28, 48, 112), Rgba(44, 84, 168), Rgba(80, 130, 214)};
// The belt is painted from these tones too, so a change here recolours both.
constexpr Tones kBoots{Rgba(46, 28, 18), Rgba(84, 52, 30), Rgba(126, 84, 50)};
constexpr Tones kHair{Rgba(62, 36, 20), Rgba(96, 58, 30), Rgba(130, 84, 46)};
constexpr Tones kWood{Rgba(96, 58, 28), Rgba(146, 94, 48), Rgba(190, 134, 76)};
constexpr Tones kIron{Rgba(70, 76, 92), Rgba(130, 138, 156), Rgba(210, 216, 228)};
constexpr uint32_t kLampGlass = Rgba(255, 250, 196);

enum class View { Front, Back, Side };

// One drawing of the digger. The side view faces right; left is its mirror image.
struct Pose {
    View view = View::Front;
    int bob = 0;  // the upper body's vertical offset in pixels (negative is up)
    // The foot lifts and hand offsets are read by the front and back views only; the side view
    // derives its limbs from stride.
    int leftFootLift = 0, rightFootLift = 0;
    int leftHandY = 0, rightHandY = 0;  // hand offsets from the resting place
    float stride = 0;                   // side view: -1 to 1, how far the front foot is forward
    bool blink = false;
    bool dead = false;  // crossed-out eyes
};

// Paints a shape lit from the left: its left part light, its right part in shadow.
template <class Shape>
void Lit(PixelCanvas& c, const Shape& s, const Tones& tones, float left, float right) {
    // The value runs from 1.1 at `left` down to 0.1 at `right`, so the two must differ. Between 22
    // and 42, pixel 32 gets 1.1 - 10.5 / 20 = 0.575.
    c.Paint(s, [&](int x, int) { return tones.At(1.1f - (x + 0.5f - left) / (right - left)); });
}

// The helmet's dome with a brim; `front` is where the lamp sits (0 for none).
void DrawHelmet(PixelCanvas& c, float cx, float top, float lampX) {
    const Ellipse dome{{cx, top + 12}, 14, 12};
    c.Paint(dome, [&](int x, int y) {
        // The ellipse reaches down to top + 24, but only its upper half is wanted. Colour 0 has no
        // alpha, so Blend leaves those pixels alone, and the brim then covers the flat cut.
        if (y + 0.5f > top + 13) return 0u;
        const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - Vec2{cx - 5, top + 4};
        return kHelmet.At(1.05f - d.Magnitude() / 18);
    });
    c.Fill(Rect{cx - 16, top + 12, cx + 16, top + 16}, kHelmet.dark);
    c.Fill(Rect{cx - 16, top + 12, cx + 16, top + 13}, kHelmet.mid);
    if (lampX > 0) {
        c.Fill(Circle{{lampX, top + 7}, 4.2f}, Rgba(96, 96, 110));
        c.Fill(Circle{{lampX, top + 7}, 2.8f}, kLampGlass);
        c.Set(int(lampX) - 1, int(top) + 5, kWhite);
    }
}

void DrawPickaxe(PixelCanvas& c, Vec2 hand, Vec2 headCentre, bool headPointsRight) {
    c.Paint(Capsule{hand, headCentre, 1.6f},
            [](int x, int y) { return kWood.At((x + y) % 3 ? 0.5f : 0.9f); });
    // Multiplying the x offsets by -1 mirrors the head, which is longer on one side: around x = 15
    // it then reaches from 4 to 24.
    const float dir = headPointsRight ? 1 : -1;
    c.Paint(Polygon{{{headCentre.x - 9 * dir, headCentre.y + 4},
                     {headCentre.x - 3 * dir, headCentre.y - 3},
                     {headCentre.x + 6 * dir, headCentre.y - 3},
                     {headCentre.x + 11 * dir, headCentre.y + 3},
                     {headCentre.x + 4 * dir, headCentre.y},
                     {headCentre.x - 2 * dir, headCentre.y + 1}}},
            [&](int, int y) { return kIron.At(y + 0.5f < headCentre.y - 1 ? 0.9f : 0.5f); });
}

void DrawEyes(PixelCanvas& c, const Pose& p, float y, std::initializer_list<float> xs) {
    for (float x : xs) {
        // Crossed eyes take precedence over a blink. An open eye at (28, 27) fills columns 27 and
        // 28 of rows 26 to 28, while a closed one is a single row three pixels wide.
        if (p.dead) {
            c.Line(int(x) - 1, int(y) - 1, int(x) + 2, int(y) + 2, kInk);
            c.Line(int(x) + 2, int(y) - 1, int(x) - 1, int(y) + 2, kInk);
        } else if (p.blink) {
            c.Fill(Rect{x - 1, y + 1, x + 2, y + 2}, kInk);
        } else {
            c.Fill(Rect{x - 1, y - 1, x + 1, y + 2}, kInk);
            c.Set(int(x) - 1, int(y) - 1, Rgba(120, 140, 200));
        }
    }
}

void DrawLegsFacing(PixelCanvas& c, const Pose& p) {
    for (int side = 0; side < 2; ++side) {
        const float x = side ? 37.5f : 26.5f;
        const float lift = float(side ? p.rightFootLift : p.leftFootLift);
        // The body's bob is left out, so the feet stay on the floor while the upper body moves.
        // The overalls end at 53 + bob and the legs start at 51, so a bob below -2 would open a
        // gap at the waist.
        Lit(c, Rect{x - 4, 51, x + 4, 59 - lift}, kOveralls, x - 4, x + 4);
        // The boot overlaps the trouser leg by two pixels at any lift: a lift of 3 ends the
        // trousers at 56 and starts the boot at 54.
        Lit(c, Rect{x - 5.5f, 57 - lift, x + 5.5f, 62 - lift}, kBoots, x - 5.5f, x + 5.5f);
        c.Fill(Rect{x - 5.5f, 61 - lift, x + 5.5f, 62 - lift}, kBoots.dark);
    }
}

void DrawArmsFacing(PixelCanvas& c, const Pose& p, float dy) {
    for (int side = 0; side < 2; ++side) {
        const float sx = side ? 43 : 21;
        const float hx = side ? 46 : 18;
        const float hy = 48 + dy + (side ? p.rightHandY : p.leftHandY);
        // Only the hand end follows the pose's offset; the shoulder moves with the body alone, so
        // the sleeve stretches or shortens as the hand swings.
        Lit(c, Capsule{{sx, 39 + dy}, {hx, hy - 3}, 3.2f}, kShirt, sx - 4, sx + 4);
        c.Fill(Circle{{hx, hy}, 3}, kSkin.mid);
        c.Set(int(hx) - 1, int(hy) - 1, kSkin.light);
    }
}

void DrawTorsoFacing(PixelCanvas& c, float dy, bool back) {
    Lit(c,
        Polygon{{{22, 36 + dy},
                 {42, 36 + dy},
                 {44, 41 + dy},
                 {43, 51 + dy},
                 {21, 51 + dy},
                 {20, 41 + dy}}},
        kShirt, 20, 44);
    Lit(c, Rect{22, 44 + dy, 42, 53 + dy}, kOveralls, 22, 42);
    if (back) {
        // Straps cross on the back.
        c.Paint(Capsule{{25, 37 + dy}, {38, 45 + dy}, 1.5f},
                [](int, int) { return kOveralls.mid; });
        c.Paint(Capsule{{39, 37 + dy}, {26, 45 + dy}, 1.5f},
                [](int, int) { return kOveralls.mid; });
        c.Fill(Rect{28, 47 + dy, 36, 51 + dy}, kOveralls.dark);
    } else {
        Lit(c, Rect{25, 40 + dy, 39, 45 + dy}, kOveralls, 25, 39);
        c.Fill(Rect{25, 36 + dy, 27, 41 + dy}, kOveralls.mid);
        c.Fill(Rect{37, 36 + dy, 39, 41 + dy}, kOveralls.mid);
        c.Fill(Rect{26, 41 + dy, 28, 43 + dy}, Rgba(250, 210, 80));
        c.Fill(Rect{36, 41 + dy, 38, 43 + dy}, Rgba(250, 210, 80));
    }
    // The belt comes last because it has to cover the overalls, whichever side of the torso was
    // drawn.
    c.Fill(Rect{22, 48 + dy, 42, 50 + dy}, kBoots.mid);
    c.Fill(Rect{30, 48 + dy, 34, 50 + dy}, Rgba(220, 190, 90));
}

void DrawFront(PixelCanvas& c, const Pose& p) {
    const float dy = float(p.bob);
    // The pick is painted first, so it lies behind the body. Both of its ends take the same hand
    // offset, so it rises and sinks without tilting, and the hand drawn at the end covers the
    // grip.
    DrawPickaxe(c, {47, 48 + dy + p.rightHandY}, {51, 26 + dy + p.rightHandY}, true);
    DrawLegsFacing(c, p);
    DrawTorsoFacing(c, dy, false);
    Lit(c, Ellipse{{32, 28 + dy}, 11, 8.5f}, kSkin, 21, 43);
    DrawEyes(c, p, 27 + dy, {28, 36});
    c.Fill(Rect{30, 32 + dy, 34, 33 + dy}, kSkin.dark);
    c.Set(24, int(30 + dy), Rgba(240, 130, 120));
    c.Set(39, int(30 + dy), Rgba(240, 130, 120));
    // The helmet must follow the face, because its brim hides the top of the head.
    DrawHelmet(c, 32, 5 + dy, 32);
    DrawArmsFacing(c, p, dy);
}

void DrawBack(PixelCanvas& c, const Pose& p) {
    const float dy = float(p.bob);
    DrawLegsFacing(c, p);
    DrawTorsoFacing(c, dy, true);
    Lit(c, Ellipse{{32, 28 + dy}, 11, 8.5f}, kHair, 21, 43);
    c.Fill(Rect{28, 34 + dy, 36, 37 + dy}, kSkin.dark);
    // A lamp position of 0 leaves the lamp out, as it sits on the far side of the helmet.
    DrawHelmet(c, 32, 5 + dy, 0);
    c.Fill(Rect{18, 13 + dy, 46, 15 + dy}, Rgba(70, 60, 50));
    DrawArmsFacing(c, p, dy);
}

void DrawSide(PixelCanvas& c, const Pose& p) {
    const float dy = float(p.bob);
    // Legs swing about the hip; the back leg is drawn darker, behind the front one.
    const Vec2 hip{32, 50};
    for (int leg = 0; leg < 2; ++leg) {
        // The legs mirror each other: a stride of 1 puts the front foot at x = 40 and the back
        // foot at 24. Leg 0 is painted first and so ends up behind.
        const float reach = (leg ? p.stride : -p.stride) * 8;
        // Feet passing under the hip are raised two pixels; at full stride both stand on the
        // floor.
        const float lift = std::abs(reach) < 3 ? 2.f : 0.f;
        const Vec2 foot{32 + reach, 58 - lift};
        const Tones pants = leg ? kOveralls : Tones{kOveralls.dark, kOveralls.dark, kOveralls.mid};
        Lit(c, Capsule{hip, foot, 3.8f}, pants, 26, 38);
        Lit(c, Ellipse{{foot.x + 2, foot.y + 1.5f}, 5.5f, 3}, kBoots, foot.x - 4, foot.x + 8);
    }
    Lit(c, Rect{24, 36 + dy, 41, 51 + dy}, kShirt, 24, 41);
    Lit(c, Rect{26, 43 + dy, 41, 53 + dy}, kOveralls, 26, 41);
    c.Fill(Rect{35, 36 + dy, 37, 44 + dy}, kOveralls.mid);
    c.Fill(Rect{24, 48 + dy, 41, 50 + dy}, kBoots.mid);
    // Head in profile: hair at the back, an ear, the nose in front.
    c.Paint(Ellipse{{33, 28 + dy}, 10, 8.5f}, [dy](int x, int y) {
        // The head is one ellipse split by column: hair behind x = 28 down to the jaw, skin
        // elsewhere.
        if (x < 28 && y < 33 + dy) return kHair.At(x < 25 ? 0.2f : 0.5f);
        return kSkin.At(1.1f - (x + 0.5f - 23) / 20);
    });
    c.Fill(Circle{{29, 29 + dy}, 1.6f}, kSkin.dark);
    c.Fill(Circle{{43, 30 + dy}, 2.2f}, kSkin.mid);
    DrawEyes(c, p, 27 + dy, {38});
    c.Fill(Rect{38, 33 + dy, 41, 34 + dy}, kSkin.dark);
    DrawHelmet(c, 31, 5 + dy, 43);
    // The pick rests on the shoulder with its head behind the back; the arm swings below it.
    const float swing = p.stride * 5;
    const Vec2 hand{34 + swing, 47 + dy};
    // The head of the pick stays at the shoulder while the hand moves up to 5 pixels either way,
    // so the handle pivots. It is painted over the torso but under the sleeve and hand.
    DrawPickaxe(c, hand, {15, 29 + dy}, false);
    Lit(c, Capsule{{31, 39 + dy}, {hand.x, hand.y - 2}, 3.2f}, kShirt, 27, 37);
    c.Fill(Circle{hand, 3}, kSkin.mid);
}

Image Miner(const Pose& p) {
    PixelCanvas c;
    switch (p.view) {
        case View::Front:
            DrawFront(c, p);
            break;
        case View::Back:
            DrawBack(c, p);
            break;
        case View::Side:
            DrawSide(c, p);
            break;
    }
    // Outlining after all parts are in place puts the contour around the whole figure only, not
    // around each part. Later turns and scaling then carry it along.
    c.Outline(kInk);
    return c.TakeImage();
}

// Four steps: a foot up, feet together, the other foot up, feet together.
Pose FacingStep(View view, int f) {
    Pose p;
    p.view = view;
    p.bob = f % 2 ? -1 : 0;
    p.leftFootLift = f == 0 ? 3 : 0;
    p.rightFootLift = f == 2 ? 3 : 0;
    // The hand opposite the raised foot swings up and the other drops by a quarter of that. From
    // behind this gives 8 up and 2 down; from the front 2 up and, by integer division, 0 down.
    const int swing = view == View::Back ? 8 : 2;
    p.leftHandY = f == 2 ? -swing : f == 0 ? swing / 4 : 0;
    p.rightHandY = f == 0 ? -swing : f == 2 ? swing / 4 : 0;
    return p;
}

Animation Walk(View view, bool mirror) {
    return Animate(4, 8, true, [view, mirror](int f, PixelCanvas& c) {
        Pose p;
        if (view == View::Side) {
            static constexpr float kStride[4] = {1, 0, -1, 0};
            p.view = View::Side;
            p.stride = kStride[f];
            p.bob = f % 2 ? -1 : 0;
        } else {
            p = FacingStep(view, f);
        }
        const Image image = Miner(p);
        // Mirroring the finished picture flips the shading too, so the left-facing digger is lit
        // from the right.
        c.Draw(mirror ? MirrorX(image) : image);
    });
}

Animation Idle() {
    // Breathes in, holds, breathes out and blinks.
    return Animate(4, 4, true, [](int f, PixelCanvas& c) {
        Pose p;
        p.bob = f == 1 || f == 2 ? -1 : 0;
        // The hands also move with the bob, so in frame 2 they are two pixels above rest, one
        // frame behind the body's rise.
        p.leftHandY = p.rightHandY = f == 2 ? -1 : 0;
        p.blink = f == 3;
        c.Draw(Miner(p));
    });
}

void DrawDizzyStar(PixelCanvas& c, float x, float y) {
    // Four long tips three pixels out alternate with inner corners one pixel out on the diagonals.
    c.Fill(Polygon{{{x, y - 3},
                    {x + 1, y - 1},
                    {x + 3, y},
                    {x + 1, y + 1},
                    {x, y + 3},
                    {x - 1, y + 1},
                    {x - 3, y},
                    {x - 1, y - 1}}},
           Rgba(255, 230, 90));
}

// Struck, then toppling over to lie on the floor, with stars circling the head.
Animation Dead() {
    constexpr int kFrames = 6;
    return Animate(kFrames, 8, false, [](int f, PixelCanvas& c) {
        Pose p;
        p.dead = true;
        p.bob = f == 0 ? -2 : 0;
        p.leftHandY = p.rightHandY = -6;
        // The fall ends at frame 3 and the remaining frames lie still. The turn goes 0, 30, 60, 90
        // degrees while the picture sinks 0, 4, 8, 12 pixels.
        const float fall = std::min(1.f, f / 3.f);
        const Image standing = Miner(p);
        c.Draw(
            Shift(Transform(standing, 1, -fall * kPi / 2, 32, 36), 0, int(std::lround(fall * 12))));
        if (f >= 3) {
            const float a = f * 1.3f;
            // An offset of 2.1 radians is about a third of a turn, which spaces the three stars
            // evenly. The flat 9 by 3 ellipse makes their circle look tilted.
            for (int s = 0; s < 3; ++s)
                DrawDizzyStar(c, 16 + 9 * std::cos(a + s * 2.1f), 24 + 3 * std::sin(a + s * 2.1f));
        }
    });
}

// Walking into the gate: seen from behind, shrinking and fading into the portal.
Animation EnterGate() {
    constexpr int kFrames = 8;
    return Animate(kFrames, 12, false, [](int f, PixelCanvas& c) {
        // t runs from 0 to exactly 1, which needs at least two frames. By the last one the figure
        // has 0.32 of its size and 0.55 of its opacity and has risen 6 pixels.
        const float t = f / float(kFrames - 1);
        const Image back = Miner(FacingStep(View::Back, f % 4));
        c.Draw(Shift(FadeImage(Transform(back, 1 - 0.68f * t, 0, 32, 40), 1 - 0.45f * t), 0,
                     -int(std::lround(6 * t))));
        for (int s = 0; s < 4; ++s) {
            const float a = s * kPi / 2 + t * 3;
            // The four sparks close in from 26 to 14 pixels while they circle by 3 radians.
            const float r = 26 - 12 * t;
            c.Set(int(32 + r * std::cos(a)), int(38 + r * std::sin(a)), Rgba(200, 220, 255));
        }
    });
}

}  // namespace

// Moving up shows the digger's back and moving down his front. The death and gate animations pass
// false where the walks and the idle pass true to Animate.
void AddPlayerArt(SpriteSet& set) {
    set.Add("Player/idle", Idle());
    set.Add("Player/left", Walk(View::Side, true));
    set.Add("Player/right", Walk(View::Side, false));
    set.Add("Player/up", Walk(View::Back, false));
    set.Add("Player/down", Walk(View::Front, false));
    set.Add("Player/dead", Dead());
    set.Add("Player/enterGate", EnterGate());
}

}  // namespace pixelart

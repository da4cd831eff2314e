/*
 * Draws three one-shot animations from formulas and adds them to a sprite set. A frame depends on
 * its index alone: the drawing function derives a progress value from it and works out sizes,
 * colours and positions anew, so nothing carries over between frames. Random-looking detail comes
 * from fixed seeds, which must stay the same across frames or the shapes would flicker. Later
 * fills cover earlier ones, so the order of the drawing calls matters.
 */
#include "pixelart/EffectArt.h"

#include <cmath>

#include "pixelart/ImageOps.h"
#include "pixelart/Noise.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

// --- Explosion: a ragged fireball that swells, then breaks into smoke and embers.

constexpr Vec2 kBlastCentre{32, 32};

struct Fireball {
    float radius;
};

// Gives the fireball's reach in the direction of (x, y). The circle is cut into 11 sectors with
// their own hashed length, and a sine ripple lies on top. The final % 11 folds the angle +pi,
// which would give sector 11, back to sector 0.
float FireballEdge(const Fireball& f, float x, float y) {
    const float a = std::atan2(y - kBlastCentre.y, x - kBlastCentre.x);
    const int lobe = int(std::floor((a + kPi) / (2 * kPi) * 11)) % 11;
    return f.radius * (0.8f + 0.2f * Hash01(lobe, 0, 121) + 0.06f * std::sin(a * 7));
}

bool Inside(const Fireball& f, float x, float y) {
    return (Vec2{x, y} - kBlastCentre).Magnitude() <= FireballEdge(f, x, y);
}

// Must enclose whatever Inside accepts. The ripple can push the edge past the nominal radius, up
// to 1.06 times it for a hash of 1: 31.8 at radius 30, where this box reaches 32.
PixelBox Bounds(const Fireball& f) {
    const int r = int(f.radius) + 2;
    return {32 - r, 32 - r, 32 + r, 32 + r};
}

Animation Explosion() {
    constexpr int kFrames = 8;
    return Animate(kFrames, 20, false, [](int f, PixelCanvas& c) {
        const float t = f / float(kFrames - 1);
        const float heat = 1 - t;
        // Smoke puffs take over as the fire dies.
        if (f >= 3) {
            // Restarted from the same seed in each frame, so puff i keeps its direction and base
            // size and only t moves and grows it. Adding or reordering draws changes the later
            // puffs.
            NoiseSequence puffs(122);
            for (int i = 0; i < 7; ++i) {
                const float a = puffs.Range(0, 2 * kPi);
                const float d = puffs.Range(8, 20) * (0.6f + 0.6f * t);
                const Vec2 p = kBlastCentre + Vec2{std::cos(a), std::sin(a)} * d;
                const float r = puffs.Range(6, 10) * (0.7f + 0.5f * t);
                c.Fill(Circle{p, r},
                       Fade(Mix(Rgba(70, 60, 60), Rgba(130, 120, 116), t), 1.1f - 0.7f * t));
            }
        }
        // Grows from 10 to 30 over frames 0 to 3, then loses 7 a frame: 23 at frame 4 and 2 at
        // frame 7. Both formulas give 30 at frame 3, so the size doesn't jump.
        const Fireball ball{f < 4 ? 10 + 20 * f / 3.f : 30 - 7 * (f - 3.f)};
        c.Paint(ball, [&ball, heat](int x, int y) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float q = (Vec2{px, py} - kBlastCentre).Magnitude() / FireballEdge(ball, px, py);
            // Before the noise, frame 0 has 1.25 at the centre (pale yellow) and 0.35 at the edge
            // (orange); in the last frame heat is 0, so the centre is red and the edge dark.
            const float glow = heat * 1.25f - q * 0.9f + 0.12f * Hash01(x, y, 123);
            if (glow > 0.75f) return Rgba(255, 250, 220);
            if (glow > 0.5f) return Rgba(255, 220, 90);
            if (glow > 0.2f) return Rgba(250, 140, 40);
            if (glow > -0.1f) return Rgba(214, 64, 28);
            return Rgba(120, 36, 24);
        });
        if (f >= 1 && f <= 3)
            c.Fill(RingArc{kBlastCentre, ball.radius + 1.f, ball.radius + 2.5f, 0, 2 * kPi},
                   Fade(Rgba(255, 236, 170), 0.7f));
        // Debris flies out in straight lines.
        NoiseSequence rocks(124);
        for (int i = 0; i < 9; ++i) {
            const float a = i * 2 * kPi / 9 + rocks.Range(-0.3f, 0.3f);
            const float d = 8 + 26 * t * rocks.Range(0.8f, 1.2f);
            const Vec2 p = kBlastCentre + Vec2{std::cos(a), std::sin(a)} * d;
            c.Fill(Rect{p.x - 1.5f, p.y - 1.5f, p.x + 1.5f, p.y + 1.5f},
                   i % 3 ? Rgba(70, 50, 40) : Rgba(255, 180, 60));
        }
    });
}

// --- Sparkle: a four-pointed twinkle with smaller stars blinking around it.

Animation Sparkle() {
    constexpr int kFrames = 10;
    static constexpr float kMainSize[kFrames] = {8, 14, 20, 24, 22, 18, 15, 12, 10, 8};
    return Animate(kFrames, 10, false, [](int f, PixelCanvas& c) {
        const float t = f / float(kFrames - 1);
        // The ring's inner radius goes 6, 14, 22 while its opacity goes 0.8, 0.6, 0.4; from frame
        // 3 on it is gone.
        if (f < 3)
            c.Fill(RingArc{{32, 32}, 6 + f * 8.f, 8 + f * 8.f, 0, 2 * kPi},
                   Fade(Rgba(170, 230, 255), 0.8f - f * 0.2f));
        const float s = kMainSize[f];
        // A wider blue star goes down first and shows as a rim around the white one; the warm star
        // on top is turned by an eighth of a circle, so its points fall between the white ones.
        c.Fill(Star({32, 32}, s + 2, s * 0.22f + 1.5f, 4, t * 0.5f),
               Fade(Rgba(120, 200, 255), 0.9f));
        c.Fill(Star({32, 32}, s, s * 0.22f, 4, t * 0.5f), kWhite);
        c.Fill(Star({32, 32}, s * 0.55f, s * 0.2f, 4, t * 0.5f + kPi / 4), Rgba(255, 250, 200));
        static constexpr Vec2 kSatellites[] = {{12, 14}, {52, 12}, {54, 46}, {14, 50}, {34, 6}};
        for (int i = 0; i < 5; ++i) {
            // One half sine wave of five frames, starting 1.2 frames later for each star. The
            // argument stays between -4.8 and 9 fifths of pi, so a star blinks only once.
            const float life = std::sin(kPi * (f - i * 1.2f) / 5);
            if (life <= 0) continue;
            const float r = 2 + 5 * life;
            c.Fill(Star(kSatellites[i], r, r * 0.3f, 4),
                   i % 2 ? Rgba(255, 236, 120) : Rgba(180, 240, 255));
        }
    });
}

// --- HeartGone: a heart shakes, cracks down the middle and falls apart in two halves.

constexpr Heart kHeart{{32, 30}, 22};

// The crack zigzags between columns 30 and 34, changing side every four rows. WholeHeart draws it
// and HeartGone cuts along it, so both must use this function.
int CrackX(int y) {
    return 32 + ((y / 4) % 2 ? 2 : -2);
}

Image WholeHeart(bool cracked, bool flash) {
    PixelCanvas c;
    c.Paint(kHeart, [flash](int x, int y) {
        const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - Vec2{22, 20};
        const float t = 1.1f - d.Magnitude() / 30;
        const uint32_t colour =
            RampAt({Rgba(140, 14, 36), Rgba(210, 30, 54), Rgba(246, 80, 96), Rgba(255, 160, 170)},
                   t, x, y);
        return flash ? Mix(colour, kWhite, 0.5f) : colour;
    });
    c.Fill(Ellipse{{21, 19}, 4, 3}, Rgba(255, 220, 226));
    if (cracked)
        for (int y = 14; y < 52; ++y) {
            c.Set(CrackX(y), y, kInk);
            c.Set(CrackX(y) + 1, y, kInk);
        }
    c.Outline(kInk);
    return c.TakeImage();
}

Animation HeartGone() {
    constexpr int kFrames = 12, kSplit = 4;
    static constexpr int kShake[kSplit] = {-2, 2, -1, 1};
    return Animate(kFrames, 8, false, [](int f, PixelCanvas& c) {
        // Frames 0 to 3 shake the whole heart: frame 1 flashes, frames 2 and 3 show the crack.
        if (f < kSplit) {
            c.Draw(Shift(WholeHeart(f >= 2, f == 1), kShake[f], 0));
            return;
        }
        const Image heart = WholeHeart(true, false);
        // The cut runs between the crack's two ink columns, so either half keeps one of them as
        // its dark broken edge.
        Image left(heart.width, heart.height), right(heart.width, heart.height);
        for (int y = 0; y < heart.height; ++y)
            for (int x = 0; x < heart.width; ++x)
                (x <= CrackX(y) ? left : right).At(x, y) = heart.At(x, y);
        // The halves drift apart, tip over and drop, fading as they go.
        const float t = (f - kSplit + 1) / float(kFrames - kSplit);
        const int drift = int(std::lround(7 * t));
        // The drop grows with the square of t, like a fall: 0 pixels in the first split frame (t =
        // 1/8) and 14 in the last, while the drift grows evenly to 7.
        const int drop = int(std::lround(14 * t * t));
        const float fade = 1 - 0.65f * t;
        // Turned before it is shifted, so the pivot is given in the unmoved heart's coordinates.
        // The left half tips anticlockwise, the right one clockwise.
        c.Draw(FadeImage(Shift(Transform(left, 1, -0.6f * t, 22, 30), -drift, drop), fade));
        c.Draw(FadeImage(Shift(Transform(right, 1, 0.6f * t, 42, 30), drift, drop), fade));
    });
}

}  // namespace

void AddEffectArt(SpriteSet& set) {
    set.Add("Explosion", Explosion());
    set.Add("Sparkle", Sparkle());
    set.Add("HeartGone", HeartGone());
}

}  // namespace pixelart

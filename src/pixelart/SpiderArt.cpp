#include "pixelart/SpiderArt.h"

#include <cmath>

#include "pixelart/ImageOps.h"
#include "pixelart/Palette.h"

namespace pixelart {

namespace {

using pixelart::Rgba;

constexpr Tones kBody{Rgba(58, 28, 78), Rgba(100, 54, 128), Rgba(150, 100, 186)};
constexpr uint32_t kLegBand = Rgba(210, 150, 230);
constexpr uint32_t kMark = Rgba(250, 80, 50);
constexpr uint32_t kEye = Rgba(255, 60, 60);

constexpr Vec2 kHead{32, 22};
constexpr Vec2 kAbdomen{32, 40};

// Draws one leg from its root on the head; `side` is +1 right, -1 left.
void DrawLeg(PixelCanvas& c, int index, float side, float swing) {
    static constexpr float kAngle[4] = {-60, -22, 16, 52};  // degrees from sideways, + is back
    static constexpr float kBend[4] = {-28, -18, 18, 30};   // the lower part bends further out
    const float degrees = kPi / 180;
    const Vec2 root{kHead.x + side * 6, kHead.y - 5 + index * 3.5f};
    const float a = (kAngle[index] + swing) * degrees;
    const Vec2 knee = root + Vec2{side * std::cos(a), std::sin(a)} * 11;
    const float b = (kAngle[index] + swing + kBend[index]) * degrees;
    const Vec2 foot = knee + Vec2{side * std::cos(b), std::sin(b)} * 10;
    c.Fill(Capsule{root, knee, 1.8f}, kBody.mid);
    c.Fill(Capsule{knee, foot, 1.4f}, kBody.dark);
    c.Fill(Circle{knee, 1.6f}, kLegBand);
}

Image SpiderFacingUp(int frame) {
    PixelCanvas c;
    // Alternate tetrapod gait: legs 0 and 2 of one side step with legs 1 and 3 of the other.
    const float swing = 9 * std::sin(frame * kPi / 2);
    for (int i = 0; i < 4; ++i) {
        const float phase = i % 2 ? swing : -swing;
        DrawLeg(c, i, 1, phase);
        DrawLeg(c, i, -1, -phase);
    }
    const auto shaded = [](Vec2 centre, float r) {
        return [centre, r](int x, int y) {
            const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - (centre + Vec2{-r * 0.35f, -r * 0.35f});
            return kBody.At(1 - d.Magnitude() / (r * 1.3f));
        };
    };
    c.Paint(Ellipse{kAbdomen, 12, 14}, shaded(kAbdomen, 13));
    c.Fill(Polygon{{{27, 34}, {37, 34}, {32, 40}}}, kMark);
    c.Fill(Polygon{{{27, 46}, {37, 46}, {32, 40}}}, kMark);
    c.Paint(Ellipse{kHead, 8.5f, 8}, shaded(kHead, 8));
    // Fangs and eyes at the front, so the heading reads at a glance.
    c.Fill(Capsule{{29.5f, 14}, {28.5f, 10}, 1.3f}, Rgba(236, 220, 200));
    c.Fill(Capsule{{34.5f, 14}, {35.5f, 10}, 1.3f}, Rgba(236, 220, 200));
    for (float side : {-1.f, 1.f}) {
        c.Fill(Circle{{32 + side * 3, 18}, 2.2f}, kEye);
        c.Set(int(32 + side * 3 - 0.5f), 17, kWhite);
        c.Fill(Circle{{32 + side * 6, 21}, 1.3f}, kEye);
    }
    c.Outline(kInk);
    return c.TakeImage();
}

}  // namespace

void AddSpiderArt(SpriteSet& set) {
    // Drawn heading up; the other headings are quarter turns of the same drawing.
    static constexpr const char* kNames[4] = {"Spider/up", "Spider/right", "Spider/down",
                                              "Spider/left"};
    for (int turn = 0; turn < 4; ++turn)
        set.Add(kNames[turn], Animate(4, 8, true, [turn](int f, PixelCanvas& c) {
                    c.Draw(RotateQuarters(SpiderFacingUp(f), turn));
                }));
}

}  // namespace pixelart

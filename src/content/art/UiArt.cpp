#include "content/art/UiArt.h"

#include <cmath>

#include "pixelart/Palette.h"

namespace content::art {

namespace {

using namespace pixelart;

// Shading inside an icon: a light grey, so a tint still colours it.
constexpr uint32_t kIconDetail = Rgba(200, 204, 212);

pixelart::Image Arrow() {
    PixelCanvas c;
    c.FillSmooth(Polygon{{{6, 25}, {33, 25}, {33, 10}, {58, 32}, {33, 54}, {33, 39}, {6, 39}}},
                 kWhite);
    return c.TakeImage();
}

pixelart::Image Pause() {
    PixelCanvas c;
    c.FillSmooth(RoundRect{14, 10, 27, 54, 3}, kWhite);
    c.FillSmooth(RoundRect{37, 10, 50, 54, 3}, kWhite);
    return c.TakeImage();
}

pixelart::Image Bomb() {
    PixelCanvas c;
    const Circle body{{28, 38}, 19};
    c.FillSmooth(body, kWhite);
    c.FillSmooth(Difference<Circle, Circle>{body, {{25, 35}, 18}}, kIconDetail);
    c.FillSmooth(Polygon{{{37, 19}, {44, 15}, {50, 25}, {43, 29}}}, kWhite);
    c.FillSmooth(Capsule{{47, 19}, {51, 12}, 1.8f}, kWhite);
    c.FillSmooth(Capsule{{51, 12}, {56, 10}, 1.8f}, kWhite);
    c.FillSmooth(Star({58, 8}, 6, 2.2f, 4, kPi / 4), kWhite);
    c.FillSmooth(Star({58, 8}, 5, 1.8f, 4), kWhite);
    return c.TakeImage();
}

pixelart::Image HeartIcon() {
    PixelCanvas c;
    c.FillSmooth(Heart{{32, 33}, 27}, kWhite);
    return c.TakeImage();
}

// With a point at the top, a star of radius 30 reaches 30 up but only about 24 down (30 * cos 36
// degrees). A centre at 35 instead of 32 balances that: the star spans roughly 5 to 59.
constexpr Vec2 kStarCentre{32, 35};

pixelart::Image StarIcon(bool filled) {
    PixelCanvas c;
    const Polygon outer = Star(kStarCentre, 30, 12.5f, 5);
    if (filled)
        c.FillSmooth(outer, kWhite);
    else
        c.FillSmooth(Difference<Polygon, Polygon>{outer, Star(kStarCentre, 20, 8.3f, 5)}, kWhite);
    return c.TakeImage();
}

pixelart::Image Lock() {
    PixelCanvas c;
    c.FillSmooth(RingArc{{32, 28}, 9, 15, kPi, 2 * kPi}, kWhite);
    c.FillSmooth(Rect{17, 27, 23, 32}, kWhite);
    c.FillSmooth(Rect{41, 27, 47, 32}, kWhite);
    c.FillSmooth(RoundRect{12, 30, 52, 58, 4}, kWhite);
    c.Erase(Circle{{32, 40}, 4.5f});
    c.Erase(Polygon{{{29.5f, 42}, {34.5f, 42}, {36, 51}, {28, 51}}});
    return c.TakeImage();
}

pixelart::Image Play() {
    PixelCanvas c;
    c.FillSmooth(Polygon{{{17, 8}, {55, 32}, {17, 56}}}, kWhite);
    return c.TakeImage();
}

pixelart::Image Home() {
    PixelCanvas c;
    c.FillSmooth(Rect{42, 10, 49, 26}, kWhite);
    c.FillSmooth(Polygon{{{4, 32}, {32, 6}, {60, 32}}}, kWhite);
    c.FillSmooth(Rect{13, 30, 51, 57}, kWhite);
    c.Erase(Rect{27, 40, 37, 57});
    return c.TakeImage();
}

pixelart::Image Restart() {
    PixelCanvas c;
    constexpr Vec2 kCentre{32, 33};
    constexpr float kFrom = -1.2f, kTo = 4.0f, kMid = 18.5f;
    c.FillSmooth(RingArc{kCentre, 14, 23, kFrom, kTo}, kWhite);
    // The arrow head at the arc's end points on round the circle (clockwise).
    const Vec2 n{std::cos(kTo), std::sin(kTo)};
    const Vec2 tangent{-n.y, n.x};
    const Vec2 end = kCentre + n * kMid;
    c.FillSmooth(Polygon{{end + n * 11, end + tangent * 11, end - n * 11}}, kWhite);
    return c.TakeImage();
}

// A power sign: a ring open at the top with a bar through the opening.
pixelart::Image Quit() {
    PixelCanvas c;
    constexpr Vec2 kCentre{32, 35};
    constexpr float kOpening = 0.75f;  // half the gap at the top, in radians
    c.FillSmooth(RingArc{kCentre, 16, 23, -kPi / 2 + kOpening, 3 * kPi / 2 - kOpening}, kWhite);
    c.FillSmooth(Capsule{{32, 6}, {32, 30}, 3.5f}, kWhite);
    return c.TakeImage();
}

void DrawSpeaker(PixelCanvas& c) {
    c.FillSmooth(RoundRect{6, 23, 19, 41, 2}, kWhite);
    c.FillSmooth(Polygon{{{17, 23}, {32, 10}, {32, 54}, {17, 41}}}, kWhite);
}

pixelart::Image Sound() {
    PixelCanvas c;
    DrawSpeaker(c);
    c.FillSmooth(RingArc{{32, 32}, 8, 12, -0.8f, 0.8f}, kWhite);
    c.FillSmooth(RingArc{{32, 32}, 17, 21, -0.85f, 0.85f}, kWhite);
    return c.TakeImage();
}

pixelart::Image Music() {
    PixelCanvas c;
    c.FillSmooth(Ellipse{{19, 49}, 8, 6}, kWhite);
    c.FillSmooth(Ellipse{{44, 44}, 8, 6}, kWhite);
    c.FillSmooth(Rect{23, 14, 28, 49}, kWhite);
    c.FillSmooth(Rect{48, 9, 53, 44}, kWhite);
    c.FillSmooth(Polygon{{{23, 13}, {53, 7}, {53, 16}, {23, 22}}}, kWhite);
    return c.TakeImage();
}

// A tick: a level finished.
pixelart::Image Check() {
    PixelCanvas c;
    constexpr float kThick = 5.5f;
    c.FillSmooth(Capsule{{12, 34}, {26, 48}, kThick}, kWhite);
    c.FillSmooth(Capsule{{26, 48}, {53, 16}, kThick}, kWhite);
    return c.TakeImage();
}

// A magnifying glass: look a level up.
pixelart::Image Search() {
    PixelCanvas c;
    c.FillSmooth(RingArc{{26, 26}, 12, 19, 0, 2 * kPi}, kWhite);
    c.FillSmooth(Capsule{{40, 40}, {54, 54}, 5}, kWhite);
    return c.TakeImage();
}

// The whole-board view: four corners drawn out to the edges around a small board of cells.
pixelart::Image WholeBoard() {
    PixelCanvas c;
    constexpr float kIn = 6, kOut = 58, kArm = 16, kThick = 5;
    for (const float x : {kIn, kOut})
        for (const float y : {kIn, kOut}) {
            const float sx = x == kIn ? 1.f : -1.f, sy = y == kIn ? 1.f : -1.f;
            c.FillSmooth(Capsule{{x, y}, {x + sx * kArm, y}, kThick / 2}, kWhite);
            c.FillSmooth(Capsule{{x, y}, {x, y + sy * kArm}, kThick / 2}, kWhite);
        }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = 18 + col * 10.f, y = 24 + row * 10.f;
            c.FillSmooth(RoundRect{x, y, x + 8, y + 8, 1.5f}, kWhite);
        }
    return c.TakeImage();
}

// The face of an on-screen move or pause button: dark glass with a light rim, so it shows over
// the board and over the empty dark around it alike. Drawn as it should look (tint white).
pixelart::Image Pad() {
    PixelCanvas c;
    const RoundRect outer{1, 1, 63, 63, 12};
    c.FillSmooth(outer, Rgba(20, 16, 14, 130));
    c.FillSmooth(Difference<RoundRect, RoundRect>{outer, {4, 4, 60, 60, 9}},
                 Rgba(255, 250, 240, 170));
    return c.TakeImage();
}

// The pad of a button that is switched on (the armed bomb): red under the same light rim.
pixelart::Image ArmedPad() {
    PixelCanvas c;
    const RoundRect outer{1, 1, 63, 63, 12};
    c.FillSmooth(outer, Rgba(214, 48, 34, 235));
    c.FillSmooth(Difference<RoundRect, RoundRect>{outer, {4, 4, 60, 60, 9}},
                 Rgba(255, 236, 200, 230));
    return c.TakeImage();
}

}  // namespace

void AddUiArt(pixelart::SpriteSet& set) {
    set.Add("UI/Arrow", Still(Arrow()));
    set.Add("UI/Pause", Still(Pause()));
    set.Add("UI/Bomb", Still(Bomb()));
    set.Add("UI/Heart", Still(HeartIcon()));
    set.Add("UI/Star", Still(StarIcon(true)));
    set.Add("UI/StarEmpty", Still(StarIcon(false)));
    set.Add("UI/Lock", Still(Lock()));
    set.Add("UI/Play", Still(Play()));
    set.Add("UI/Home", Still(Home()));
    set.Add("UI/Restart", Still(Restart()));
    set.Add("UI/Quit", Still(Quit()));
    set.Add("UI/Sound", Still(Sound()));
    set.Add("UI/Music", Still(Music()));
    set.Add("UI/WholeBoard", Still(WholeBoard()));
    set.Add("UI/Check", Still(Check()));
    set.Add("UI/Search", Still(Search()));
    set.Add("HudPad", Still(Pad()));
    set.Add("HudPadArmed", Still(ArmedPad()));
}

}  // namespace content::art

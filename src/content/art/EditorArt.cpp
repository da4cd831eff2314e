#include "content/art/EditorArt.h"

#include <cmath>

#include "pixelart/Palette.h"

namespace content::art {

namespace {

using namespace pixelart;

// Shading inside an icon: a light grey, so a tint still colours it.
constexpr uint32_t kDetail = Rgba(200, 204, 212);

// An arrow head at `tip` pointing along the unit vector `dir`.
Polygon Head(Vec2 tip, Vec2 dir, float length, float half) {
    const Vec2 side{-dir.y, dir.x};
    const Vec2 base = tip - dir * length;
    return Polygon{{tip, base + side * half, base - side * half}};
}

// The camera tool: arrows out to the four sides.
pixelart::Image Move() {
    PixelCanvas c;
    c.FillSmooth(Capsule{{12, 32}, {52, 32}, 3}, kWhite);
    c.FillSmooth(Capsule{{32, 12}, {32, 52}, 3}, kWhite);
    for (const Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        c.FillSmooth(Head(Vec2{32, 32} + dir * 29, dir, 13, 10), kWhite);
    c.FillSmooth(Circle{{32, 32}, 6}, kWhite);
    return c.TakeImage();
}

// A rubber block lying at a slant, its felt end shaded, over the line it rubs out.
pixelart::Image Eraser() {
    PixelCanvas c;
    c.FillSmooth(Polygon{{{8, 38}, {32, 14}, {56, 38}, {32, 62}}}, kWhite);
    c.FillSmooth(Polygon{{{8, 38}, {20, 26}, {44, 50}, {32, 62}}}, kDetail);
    c.FillSmooth(Capsule{{36, 58}, {60, 58}, 2}, kWhite);
    return c.TakeImage();
}

void Lens(PixelCanvas& c) {
    c.FillSmooth(RingArc{{26, 26}, 15, 21, 0, 2 * kPi}, kWhite);
    c.FillSmooth(Capsule{{42, 42}, {57, 57}, 5}, kWhite);
}

pixelart::Image ZoomIn() {
    PixelCanvas c;
    Lens(c);
    c.FillSmooth(Rect{17, 24, 35, 28}, kWhite);
    c.FillSmooth(Rect{24, 17, 28, 35}, kWhite);
    return c.TakeImage();
}

pixelart::Image ZoomOut() {
    PixelCanvas c;
    Lens(c);
    c.FillSmooth(Rect{17, 24, 35, 28}, kWhite);
    return c.TakeImage();
}

pixelart::Image Stop() {
    PixelCanvas c;
    c.FillSmooth(RoundRect{14, 14, 50, 50, 4}, kWhite);
    return c.TakeImage();
}

// A floppy disk: its shutter at the top and its label below.
pixelart::Image Save() {
    PixelCanvas c;
    c.FillSmooth(Polygon{{{8, 8}, {48, 8}, {56, 16}, {56, 56}, {8, 56}}}, kWhite);
    c.Erase(Rect{18, 8, 42, 24});
    c.FillSmooth(Rect{34, 11, 39, 21}, kWhite);
    c.FillSmooth(RoundRect{15, 32, 49, 56, 2}, kDetail);
    return c.TakeImage();
}

// An open door with an arrow going out of it.
pixelart::Image Exit() {
    PixelCanvas c;
    c.FillSmooth(Difference<Rect, Rect>{{8, 6, 38, 58}, {13, 11, 33, 53}}, kWhite);
    c.FillSmooth(Polygon{{{13, 11}, {28, 16}, {28, 58}, {13, 53}}}, kDetail);
    c.FillSmooth(Capsule{{30, 32}, {50, 32}, 3}, kWhite);
    c.FillSmooth(Head({60, 32}, {1, 0}, 13, 10), kWhite);
    return c.TakeImage();
}

// The upper half of a ring from the right, ending at the left in a head pointing down.
pixelart::Image Undo() {
    PixelCanvas c;
    c.FillSmooth(RingArc{{34, 40}, 14, 21, kPi, 2 * kPi}, kWhite);
    c.FillSmooth(Head({17.5f, 56}, {0, 1}, 15, 12), kWhite);
    return c.TakeImage();
}

pixelart::Image Mirrored(const pixelart::Image& image) {
    PixelCanvas c(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) c.Set(image.width - 1 - x, y, image.At(x, y));
    return c.TakeImage();
}

// A pencil at a slant, its tip at the lower left.
pixelart::Image Edit() {
    PixelCanvas c;
    c.FillSmooth(Polygon{{{16, 40}, {44, 12}, {52, 20}, {24, 48}}}, kWhite);
    c.FillSmooth(Polygon{{{44, 12}, {48, 8}, {56, 16}, {52, 20}}}, kDetail);
    c.FillSmooth(Polygon{{{16, 40}, {24, 48}, {9, 55}}}, kWhite);
    return c.TakeImage();
}

// A bin with its lid.
pixelart::Image Delete() {
    PixelCanvas c;
    c.FillSmooth(RoundRect{10, 12, 54, 18, 2}, kWhite);
    c.FillSmooth(RoundRect{25, 6, 39, 13, 2}, kWhite);
    c.FillSmooth(Polygon{{{14, 21}, {50, 21}, {46, 58}, {18, 58}}}, kWhite);
    for (const float x : {25.f, 32.f, 39.f}) c.Erase(Rect{x - 1.5f, 27, x + 1.5f, 52});
    return c.TakeImage();
}

// A globe: a disc crossed by its equator, two parallels and a meridian.
pixelart::Image Public() {
    PixelCanvas c;
    const Circle globe{{32, 32}, 26};
    c.FillSmooth(globe, kWhite);
    c.Erase(Rect{4, 30.5f, 60, 33.5f});
    c.Erase(Rect{30.5f, 4, 33.5f, 60});
    c.Erase(Difference<Ellipse, Ellipse>{{{32, 32}, 14, 27}, {{32, 32}, 11, 27}});
    c.Erase(Rect{9, 17.5f, 55, 20});
    c.Erase(Rect{9, 44, 55, 46.5f});
    return c.TakeImage();
}

pixelart::Image Plus() {
    PixelCanvas c;
    c.FillSmooth(RoundRect{27, 8, 37, 56, 3}, kWhite);
    c.FillSmooth(RoundRect{8, 27, 56, 37, 3}, kWhite);
    return c.TakeImage();
}

// Three dots joined, as a share sign.
pixelart::Image Share() {
    PixelCanvas c;
    c.FillSmooth(Capsule{{18, 32}, {46, 16}, 2.5f}, kWhite);
    c.FillSmooth(Capsule{{18, 32}, {46, 48}, 2.5f}, kWhite);
    for (const Vec2 p : {Vec2{18, 32}, Vec2{46, 16}, Vec2{46, 48}})
        c.FillSmooth(Circle{p, 9}, kWhite);
    return c.TakeImage();
}

pixelart::Image Check() {
    PixelCanvas c;
    c.FillSmooth(Capsule{{12, 34}, {26, 48}, 5}, kWhite);
    c.FillSmooth(Capsule{{26, 48}, {52, 18}, 5}, kWhite);
    return c.TakeImage();
}

pixelart::Image Cross() {
    PixelCanvas c;
    c.FillSmooth(Capsule{{16, 16}, {48, 48}, 5}, kWhite);
    c.FillSmooth(Capsule{{48, 16}, {16, 48}, 5}, kWhite);
    return c.TakeImage();
}

// One cell of the editor's ground: dark, with a faint edge so the cells can be counted.
pixelart::Image Grid() {
    PixelCanvas c;
    c.FillAll(Rgba(34, 30, 36));
    const uint32_t edge = Rgba(52, 47, 55);
    for (int i = 0; i < 64; ++i) {
        c.Set(i, 0, edge);
        c.Set(0, i, edge);
    }
    return c.TakeImage();
}

}  // namespace

void AddEditorArt(pixelart::SpriteSet& set) {
    set.Add("UI/Move", Still(Move()));
    set.Add("UI/Eraser", Still(Eraser()));
    set.Add("UI/ZoomIn", Still(ZoomIn()));
    set.Add("UI/ZoomOut", Still(ZoomOut()));
    set.Add("UI/Stop", Still(Stop()));
    set.Add("UI/Save", Still(Save()));
    set.Add("UI/Exit", Still(Exit()));
    set.Add("UI/Undo", Still(Undo()));
    set.Add("UI/Redo", Still(Mirrored(Undo())));
    set.Add("UI/Edit", Still(Edit()));
    set.Add("UI/Delete", Still(Delete()));
    set.Add("UI/Public", Still(Public()));
    set.Add("UI/Plus", Still(Plus()));
    set.Add("UI/Share", Still(Share()));
    set.Add("UI/Check", Still(Check()));
    set.Add("UI/Cross", Still(Cross()));
    set.Add("Editor/Grid", Still(Grid()));
}

}  // namespace content::art

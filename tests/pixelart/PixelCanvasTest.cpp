/*
 * Paints small shapes on a canvas, or on the image taken from it, and reads single pixels back to
 * pin down which ones a shape covers. Each test makes its own canvas, so they share nothing but
 * two opaque colours and can run in any order. Unpainted pixels read as 0, fully transparent,
 * which is how the tests tell bare ground from paint.
 */
#include <gtest/gtest.h>

#include "pixelart/ImageOps.h"
#include "pixelart/PixelCanvas.h"

namespace {

using pixelart::Alpha;
using pixelart::Circle;
using pixelart::PixelCanvas;
using pixelart::Rect;
using pixelart::Rgba;

constexpr uint32_t kRed = Rgba(255, 0, 0);
constexpr uint32_t kInk = Rgba(0, 0, 0);

TEST(PixelCanvasTest, FillPaintsPixelsWhoseCentreIsInsideAndClipsAtTheEdges) {
    PixelCanvas c(8, 8);
    // The rectangle is left, top, right, bottom. Column 2 has its centre at 2.5, inside the right
    // edge of 3, while column 3 at 3.5 is outside; the bottom of 100 is cut at row 7.
    c.Fill(Rect{-4, 2, 3, 100}, kRed);
    EXPECT_EQ(c.Get(0, 2), kRed);
    EXPECT_EQ(c.Get(2, 7), kRed);
    EXPECT_EQ(c.Get(3, 2), 0u);
    EXPECT_EQ(c.Get(0, 1), 0u);
    EXPECT_EQ(c.Get(-1, 2), 0u);  // outside reads as transparent
}

TEST(PixelCanvasTest, OutlineRingsTheShapeWithoutCoveringIt) {
    PixelCanvas c(9, 9);
    c.Fill(Rect{3, 3, 6, 6}, kRed);
    c.Outline(kInk);
    EXPECT_EQ(c.Get(4, 4), kRed);
    // The square covers pixels 3 to 5 both ways, so the ring lies at 2 and 6.
    EXPECT_EQ(c.Get(2, 4), kInk);
    EXPECT_EQ(c.Get(6, 4), kInk);
    EXPECT_EQ(c.Get(4, 2), kInk);
    EXPECT_EQ(c.Get(2, 2), 0u);  // corners only when asked for
    PixelCanvas withCorners(9, 9);
    withCorners.Fill(Rect{3, 3, 6, 6}, kRed);
    withCorners.Outline(kInk, true);
    EXPECT_EQ(withCorners.Get(2, 2), kInk);
    EXPECT_EQ(withCorners.Get(1, 1), 0u);
}

TEST(PixelCanvasTest, HalfTransparentPaintBlendsOverWhatIsThere) {
    PixelCanvas c(1, 1);
    c.Set(0, 0, Rgba(0, 0, 255));
    c.Blend(0, 0, Rgba(255, 0, 0, 128));
    const uint32_t p = c.Get(0, 0);
    EXPECT_EQ(Alpha(p), 255);
    // Alpha 128 of 255 leaves 127 parts of the blue below; the tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(pixelart::Red(p), 128, 2);
    EXPECT_NEAR(pixelart::Blue(p), 127, 2);
}

TEST(PixelCanvasTest, SmoothFillGivesPartCoverageOnlyAtTheEdge) {
    PixelCanvas c(16, 16);
    c.FillSmooth(Circle{{8, 8}, 6}, kRed);
    EXPECT_EQ(Alpha(c.Get(8, 8)), 255);
    EXPECT_EQ(Alpha(c.Get(0, 0)), 0);
    int partial = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) partial += Alpha(c.Get(x, y)) > 0 && Alpha(c.Get(x, y)) < 255;
    EXPECT_GT(partial, 10);
}

TEST(ImageOpsTest, TurnsAndMirrorsComeBackToTheStart) {
    PixelCanvas c(6, 6);
    // Two pixels in a row, (0,0) and (1,0), make the picture lopsided, so a wrong turn or mirror
    // shows.
    c.Fill(Rect{0, 0, 2, 1}, kRed);
    const pixelart::Image original = c.Image();
    const pixelart::Image quarter = pixelart::RotateQuarters(original, 1);
    EXPECT_EQ(quarter.At(5, 0), kRed);  // the top-left corner moved to the top-right
    EXPECT_EQ(quarter.At(5, 1), kRed);
    EXPECT_EQ(pixelart::RotateQuarters(quarter, 3).pixels, original.pixels);
    EXPECT_EQ(pixelart::MirrorX(original).At(5, 0), kRed);
    EXPECT_EQ(pixelart::MirrorX(pixelart::MirrorX(original)).pixels, original.pixels);
}

TEST(ImageOpsTest, TransformByNothingKeepsThePicture) {
    PixelCanvas c(10, 10);
    // The circle sits off the middle of the canvas, so an unwanted shift or flip would change the
    // pixels.
    c.Fill(Circle{{4, 6}, 3}, kRed);
    EXPECT_EQ(pixelart::Transform(c.Image(), 1, 0, 5, 5).pixels, c.Image().pixels);
    // Scaled to nothing, nothing is left.
    for (uint32_t p : pixelart::Transform(c.Image(), 0, 0, 5, 5).pixels) EXPECT_EQ(p, 0u);
}

}  // namespace

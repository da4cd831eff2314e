/*
 * Draws with SdlRenderer into the fixture's window and judges the result by pixels read back from
 * a saved PNG. The fixture puts a software renderer on the window made by its base and clears it
 * to black, so a test can count on a black background. The drawing tests queue their shapes, take
 * one screenshot and compare chosen pixels with packed 0xRRGGBBAA values. Tests that need another
 * renderer destroy the fixture's first. Text is judged by measured widths, pixel counts and the
 * size of the text cache, not by exact glyph shapes.
 */
#include <algorithm>
#include <cstdlib>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine::testing {
namespace {

constexpr uint32_t kBlack = Rgba(0, 0, 0);
constexpr uint32_t kRed = Rgba(255, 0, 0);
constexpr uint32_t kGreen = Rgba(0, 255, 0);
constexpr uint32_t kBlue = Rgba(0, 0, 255);
constexpr uint32_t kWhite = Rgba(255, 255, 255);

::testing::AssertionResult NearColour(uint32_t actual, uint32_t expected, int tolerance = 2) {
    // Starts at bit 8, so the alpha in the low byte is not compared; blue is at 8, green at 16 and
    // red at 24. With the default tolerance of 2, a channel of 126 to 130 passes for 128.
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "pixel 0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

// Red, green on top; blue, white below.
Image Quadrants() {
    Image image(2, 2);
    image.At(0, 0) = kRed;
    image.At(1, 0) = kGreen;
    image.At(0, 1) = kBlue;
    image.At(1, 1) = kWhite;
    return image;
}

class SdlRendererTest : public SdlWindowTest {
protected:
    void SetUp() override {
        SdlWindowTest::SetUp();
        // GTEST_SKIP in the base returns from the base's SetUp alone, so control comes back here.
        // Without this check the next line would dereference a null window.
        if (IsSkipped()) return;
        // True asks for software rendering, which the first test confirms through IsSoftware.
        renderer = std::make_unique<SdlRenderer>(*window, true);
        renderer->Clear(Color::FromBytes(0, 0, 0));
    }
    void TearDown() override {
        // The renderer was built on the base's window, so it has to go before the base destroys
        // that window. After a skip the pointer is null and this does nothing.
        renderer.reset();
        SdlWindowTest::TearDown();
    }
    // The frame so far, as written to and read back from a PNG.
    Image Shot() {
        // The file name is fixed, so a second shot in one test overwrites the first. ASSERT macros
        // cannot be used in a function that returns a value; when saving fails the test goes on,
        // and LoadPng gives an empty image if there is no file to read.
        const std::string path = dir.File("shot.png");
        EXPECT_TRUE(renderer->SaveScreenshot(path));
        return LoadPng(path);
    }

    TempDir dir;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, OutputSizeIsTheWindowInPixels) {
    EXPECT_TRUE(renderer->IsSoftware());
    EXPECT_EQ(renderer->Width(), 1280);
    EXPECT_EQ(renderer->Height(), 720);
}

TEST_F(SdlRendererTest, TextureAndFilledRectShowInTheScreenshot) {
    const TextureId texture = renderer->CreateTexture(Quadrants());
    ASSERT_NE(texture, 0);
    // The 2x2 image fills 40x40 pixels, so each of its pixels covers 20x20: red takes columns 100
    // to 119 and green starts at 120. Color{} is opaque white, which leaves the texture's colours
    // as they are.
    renderer->DrawTexture(texture, {100, 100, 40, 40}, 0, false, Color{});
    // Covers x 300 to 349 and y 100 to 149, so of the two points checked last, 320 is inside and
    // 360 is outside.
    renderer->FillRect({300, 100, 50, 50}, Color::FromBytes(255, 255, 0));
    const Image shot = Shot();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // Scaled up 20 times with hard edges: the last pixel of a quadrant is still its colour.
    EXPECT_TRUE(NearColour(shot.At(100, 100), kRed, 0));
    EXPECT_TRUE(NearColour(shot.At(119, 119), kRed, 0));
    EXPECT_TRUE(NearColour(shot.At(120, 119), kGreen, 0));
    EXPECT_TRUE(NearColour(shot.At(119, 120), kBlue, 0));
    EXPECT_TRUE(NearColour(shot.At(139, 139), kWhite, 0));
    // The right edge at 100 + 40 is exclusive: 139 is the last drawn column and 140 keeps the
    // background.
    EXPECT_TRUE(NearColour(shot.At(140, 139), kBlack, 0));
    EXPECT_TRUE(NearColour(shot.At(320, 120), Rgba(255, 255, 0)));
    EXPECT_TRUE(NearColour(shot.At(360, 120), kBlack));
}

TEST_F(SdlRendererTest, FlipMirrorsLeftAndRight) {
    const TextureId texture = renderer->CreateTexture(Quadrants());
    renderer->DrawTexture(texture, {100, 100, 40, 40}, 0, true, Color{});
    const Image shot = Shot();
    // The four points are the middles of the 20x20 quadrants. Mirroring swaps the columns but not
    // the rows, so red moves to the top right and the lower row reads white, blue.
    EXPECT_TRUE(NearColour(shot.At(110, 110), kGreen));
    EXPECT_TRUE(NearColour(shot.At(130, 110), kRed));
    EXPECT_TRUE(NearColour(shot.At(110, 130), kWhite));
    EXPECT_TRUE(NearColour(shot.At(130, 130), kBlue));
}

TEST_F(SdlRendererTest, RotationTurnsCounterClockwiseAboutTheCentre) {
    const TextureId texture = renderer->CreateTexture(Quadrants());
    // The angle is in degrees. A square turned by 90 about its centre covers the same pixels as
    // before, so the quadrant middles can still be sampled.
    renderer->DrawTexture(texture, {100, 100, 40, 40}, 90, false, Color{});
    const Image shot = Shot();
    // A quarter turn to the left brings the top right (green) to the top left.
    EXPECT_TRUE(NearColour(shot.At(110, 110), kGreen));
    // The others follow the same turn: white goes from bottom right to top right, red from top
    // left to bottom left, and blue from bottom left to bottom right.
    EXPECT_TRUE(NearColour(shot.At(130, 110), kWhite));
    EXPECT_TRUE(NearColour(shot.At(110, 130), kRed));
    EXPECT_TRUE(NearColour(shot.At(130, 130), kBlue));
}

TEST_F(SdlRendererTest, TintMultipliesColourAndAlpha) {
    struct Case {
        Color tint;
        uint32_t expected;  // a white texture over black
    };
    // Each part of the tint scales the matching channel of the white texture: 255 * 0.5 is 127.5,
    // which the tolerance accepts as 128. Alpha 0.5 over black halves all three channels in the
    // same way, and alpha 0 leaves the background whatever the colour. In the last case 2, -1, 1
    // act as 1, 0, 1.
    const Case cases[] = {
        {Color{}, kWhite},
        {Color{1, 0.5f, 0, 1}, Rgba(255, 128, 0)},
        {Color{1, 1, 1, 0.5f}, Rgba(128, 128, 128)},
        {Color{0, 0, 1, 0}, kBlack},
        {Color{2, -1, 1, 1}, Rgba(255, 0, 255)},  // out of range parts are clamped
    };
    // One texture serves all the cases, so a tint that stuck to it after a draw would spoil the
    // next square.
    const TextureId white = renderer->CreateTexture(Image(1, 1, kWhite));
    // Squares of 40 pixels placed 50 apart do not touch. Case i is read at its middle, so case 2
    // starts at x 100 and is sampled at 120.
    for (size_t i = 0; i < std::size(cases); ++i)
        renderer->DrawTexture(white, {float(i) * 50, 0, 40, 40}, 0, false, cases[i].tint);
    const Image shot = Shot();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(NearColour(shot.At(int(i) * 50 + 20, 20), cases[i].expected)) << "case " << i;
}

TEST_F(SdlRendererTest, TextureAlphaBlendsOverTheBackground) {
    renderer->Clear(Color::FromBytes(0, 0, 255));
    // Alpha 128 of 255 is about 0.502, so red gives 255 * 0.502 = 128 and the blue below keeps 255
    // * 0.498 = 127. The rectangle with alpha 0.5 lands within the tolerance of the same colour.
    const TextureId halfRed = renderer->CreateTexture(Image(1, 1, Rgba(255, 0, 0, 128)));
    renderer->DrawTexture(halfRed, {0, 0, 10, 10}, 0, false, Color{});
    renderer->FillRect({20, 0, 10, 10}, Color{1, 0, 0, 0.5f});
    const Image shot = Shot();
    EXPECT_TRUE(NearColour(shot.At(5, 5), Rgba(128, 0, 127)));
    EXPECT_TRUE(NearColour(shot.At(25, 5), Rgba(128, 0, 127)));
}

TEST_F(SdlRendererTest, ClipLimitsDrawingUntilCleared) {
    // The right edge at 200.5 runs through pixel column 200, so column 200 must be drawn and
    // column 201 must not.
    renderer->SetClip({0, 0, 200.5f, 720});
    renderer->FillRect({0, 0, 1280, 100}, Color{});
    renderer->SetClip({});  // an empty rect clears the clip
    renderer->FillRect({0, 200, 1280, 100}, Color{});
    // Sets a clip again so that ClearClip has something to undo. If it stayed, the fill from y 600
    // would lie outside rows 400 to 499 and the last check would find black.
    renderer->SetClip({0, 400, 100, 100});
    renderer->ClearClip();
    renderer->FillRect({0, 600, 1280, 100}, Color{});
    const Image shot = Shot();
    EXPECT_TRUE(NearColour(shot.At(200, 50), kWhite));  // the partly covered pixel is kept
    EXPECT_TRUE(NearColour(shot.At(201, 50), kBlack));
    EXPECT_TRUE(NearColour(shot.At(1000, 250), kWhite));
    EXPECT_TRUE(NearColour(shot.At(1000, 650), kWhite));
}

TEST_F(SdlRendererTest, BadTexturesAreRefusedAndUnknownIdsIgnored) {
    Image mismatched(4, 4);
    // The size says 4x4, which needs 16 pixels, but 3 are left. An upload that trusted the size
    // would read past the end of the vector.
    mismatched.pixels.resize(3);
    EXPECT_EQ(renderer->CreateTexture(Image()), 0);
    EXPECT_EQ(renderer->CreateTexture(mismatched), 0);
    // 0 is what CreateTexture returns on refusal, and 99 has not been handed out, so both draws
    // must leave the black background alone.
    renderer->DrawTexture(0, {0, 0, 10, 10}, 0, false, Color{});
    renderer->DrawTexture(99, {0, 0, 10, 10}, 0, false, Color{});
    EXPECT_TRUE(NearColour(Shot().At(5, 5), kBlack));
    // A refusal does not stop later textures from being made, and two equal images still get ids
    // of their own.
    const TextureId first = renderer->CreateTexture(Image(1, 1, kWhite));
    const TextureId second = renderer->CreateTexture(Image(1, 1, kWhite));
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
}

TEST_F(SdlRendererTest, TextIsDrawnInItsColour) {
    // Measured with the same size and weight as the red line below, so that line must end at 100 +
    // width.
    const float width = renderer->MeasureText("Krumbel", 64, true);
    renderer->DrawText("Krumbel", 100, 100, 64, true, Color{1, 0, 0, 1});
    renderer->DrawText("Zażółć gęślą jaźń, Привет", 100, 200, 40, false, Color{});
    const Image shot = Shot();
    int red = 0, white = 0, otherColours = 0;
    for (int y = 100; y < 300; ++y) {
        for (int x = 100; x < 1000; ++x) {
            const uint32_t p = shot.At(x, y);
            const int r = int(p >> 24), g = int((p >> 16) & 0xff), b = int((p >> 8) & 0xff);
            // Edge pixels blended with black are too dark for the first two counts. A blend of red
            // with black has no green, and a blend of white with black has equal red and green, so
            // a pixel with green above 30 that differs from its red belongs to neither line.
            if (r > 200 && g < 30 && b < 30) ++red;
            if (r > 200 && g > 200 && b > 200) ++white;
            if (g > 30 && r != g) ++otherColours;
        }
    }
    // Enough pixels to show that glyphs were drawn, without fixing how a font version shapes them.
    EXPECT_GT(red, 500);
    EXPECT_GT(white, 500);
    EXPECT_EQ(otherColours, 0);
    // Nothing red right of the measured width.
    for (int x = 100 + int(width) + 2; x < 1000; ++x)
        for (int y = 100; y < 180; ++y) ASSERT_FALSE(NearColour(shot.At(x, y), kRed, 60));
}

TEST_F(SdlRendererTest, LongerBoldAndLargerTextMeasuresWider) {
    const float shortText = renderer->MeasureText("Dig", 32, false);
    const float longText = renderer->MeasureText("Dig deeper", 32, false);
    EXPECT_GT(shortText, 0);
    EXPECT_GT(longText, shortText);
    EXPECT_GT(renderer->MeasureText("Dig deeper", 32, true), longText);
    // Twice the size should give about twice the width; 1.8 leaves room for rounding.
    EXPECT_GT(renderer->MeasureText("Dig deeper", 64, false), longText * 1.8f);
    EXPECT_GT(renderer->MeasureText("Ёжик", 32, false), 0);
    // Empty text and sizes of zero or less measure as 0 instead of failing.
    EXPECT_EQ(renderer->MeasureText("", 32, false), 0);
    EXPECT_EQ(renderer->MeasureText("Dig", 0, false), 0);
    EXPECT_EQ(renderer->MeasureText("Dig", -5, false), 0);
}

TEST_F(SdlRendererTest, TextCacheStaysBounded) {
    // Each string is different and needs an entry of its own. With 40 more than fit, the cache has
    // to drop entries, and the count must stop exactly at the capacity.
    const size_t drawn = SdlText::kTextureCacheCapacity + 40;
    for (size_t i = 0; i < drawn; ++i)
        renderer->DrawText("line " + std::to_string(i), 0, 0, 16, false, Color{});
    EXPECT_EQ(renderer->CachedTextCount(), SdlText::kTextureCacheCapacity);
    // Drawing the same text again reuses its texture.
    renderer->DrawText("line 0", 0, 0, 16, false, Color{});
    renderer->DrawText("line 0", 0, 0, 16, false, Color{});
    EXPECT_EQ(renderer->CachedTextCount(), SdlText::kTextureCacheCapacity);
}

TEST_F(SdlRendererTest, MissingFontIsLoggedOnceAndTextIsSkipped) {
    // Has the same path as the fixture's dir, since a TempDir is named after the process and the
    // test. It stays without fonts as long as this test puts none there.
    TempDir noFonts;
    renderer.reset();  // a window has one renderer at a time
    SdlRenderer bare(*window, true, {noFonts.Path()});
    // Cleared after the renderer is built, so the one message counted below has to come from
    // measuring or drawing, not from the constructor.
    Log::Clear();
    // Goes through both weights and two sizes: three measurements and six draws must still log a
    // single line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bare.MeasureText("Dig", 32, false), 0);
        bare.DrawText("Dig", 0, 0, 32, i % 2 == 0, Color{});
        bare.DrawText("Dig", 0, 0, 48, false, Color{});
    }
    const auto& lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("DejaVuSans.ttf not found") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(bare.CachedTextCount(), 0u);
}

TEST_F(SdlRendererTest, BoldFallsBackToTheRegularFace) {
    TempDir regularOnly;
    const FontFiles system = FontFiles::Find(FontFiles::DefaultSearchDirs());
    // The test borrows the machine's own font file. Copying just the regular face makes sure that
    // no bold one can be found.
    if (system.regular.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    std::filesystem::copy_file(system.regular, regularOnly.File(FontFiles::kRegularName));
    renderer.reset();
    SdlRenderer fallback(*window, true, {regularOnly.Path()});
    // Bold has to come out wider even though both calls use the same face, so the fallback must
    // change the glyphs and not draw them plain.
    EXPECT_GT(fallback.MeasureText("Dig deeper", 32, true),
              fallback.MeasureText("Dig deeper", 32, false));
}

TEST_F(SdlRendererTest, DefaultRendererDrawsAndSavesToo) {
    renderer.reset();
    // Software rendering is not demanded here. The clear in SetUp went to the renderer just
    // destroyed, so this one needs its own.
    SdlRenderer automatic(*window, false);
    automatic.Clear(Color::FromBytes(0, 0, 0));
    automatic.FillRect({10, 10, 20, 20}, Color::FromBytes(0, 255, 0));
    const std::string path = dir.File("auto.png");
    ASSERT_TRUE(automatic.SaveScreenshot(path));
    const Image shot = LoadPng(path);
    ASSERT_EQ(shot.width, automatic.Width());
    EXPECT_TRUE(NearColour(shot.At(20, 20), kGreen));
    EXPECT_TRUE(NearColour(shot.At(40, 40), kBlack));
}

TEST_F(SdlRendererTest, ScreenshotToAMissingFolderFails) {
    // The temporary folder exists but the folders below it do not; saving must return false and
    // not create them.
    EXPECT_FALSE(renderer->SaveScreenshot(dir.File("no/such/folder/shot.png")));
}

}  // namespace
}  // namespace engine::testing

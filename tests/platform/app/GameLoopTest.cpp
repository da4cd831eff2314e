/*
 * Runs the windowed loop from start to exit and inspects what it leaves behind: the exit code, the
 * log, the PNG and the world. The suite registers a small scene once; before each test the options
 * are filled and the log and the probe's findings are cleared. A test then adjusts the options and
 * calls RunWindowed, during which the probe in the scene records services that exist only while
 * the loop runs. The frame pacer's arithmetic is tested apart, without a window.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/art/LibrarySprites.h"
#include "content/art/SpriteLibrary.h"
#include "content/scenes/GalleryScene.h"
#include "platform/app/FramePacer.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

const Color kBackground{1, 0, 0, 1};

// What the scene saw of the loop's services while it ran.
struct Seen {
    int viewportWidth = 0;
    bool screenToWorld = false;
    // Starts away from the expected 3, 4, so a conversion that never ran cannot look right.
    Vec2 centreInWorld{-1, -1};
};
// The scene function creates the Probe, so its findings reach the tests through this global, which
// SetUp resets.
Seen gSeen;

class Probe : public Component {
public:
    void Update() override {
        gSeen.viewportWidth = Camera::ViewportWidth();
        const World& world = World::Current();
        gSeen.screenToWorld = bool(world.screenToWorld);
        // The hook may be unset, and the centre then keeps its starting value.
        if (world.screenToWorld)
            gSeen.centreInWorld =
                world.screenToWorld(Camera::ViewportWidth() / 2.f, Camera::ViewportHeight() / 2.f);
    }
};

class GameLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already named in the environment; otherwise the tests need
        // neither a display nor, with the next line, a sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        content::RegisterGalleryScene();
        World::RegisterScene("game_loop_test", [](const std::string&) {
            World& world = World::Current();
            Object* camera = world.CreateObject("Main Camera", {3, 4, -10});
            camera->tag = "MainCamera";
            camera->AddComponent<Camera>()->background = kBackground;
            camera->AddComponent<Probe>();
            // The stone shares the camera's x and y, so it covers the middle of the picture while
            // the corners show only background.
            world.CreateObject("Stone", {3, 4})->AddComponent<SpriteRenderer>("Stone")->size = 4;
        });
    }
    void SetUp() override {
        const content::LibraryProviders library = content::GameLibraryProviders();
        options.sprites = library.sprites;
        options.sounds = library.sounds;
        options.prepare = library.prepare;
        Log::SetEcho(false);
        Log::Clear();
        gSeen = {};
        options.firstScene = "game_loop_test";
        options.softwareRender = true;
    }

    // The colour at a pixel of a PNG, as 0xRRGGBB.
    static uint32_t PixelAt(const std::string& path, int x, int y) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // All eight hex digits are set here, while a real pixel fills only the lower six, so a
        // failed load matches no colour.
        if (!loaded) return 0xFFFFFFFFu;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width
        // times 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        const uint8_t* p = row + x * 4;
        const uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        SDL_FreeSurface(rgba);
        return rgb;
    }

    WindowedOptions options;
    // One file per test: ctest runs the tests of this suite in parallel processes.
    std::string shot = testing::TempDir() + "krumbel_game_loop_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

TEST_F(GameLoopTest, ScreenshotRunDrawsTheSceneWritesThePngAndExitsZero) {
    // Made before the loop starts, so RunWindowed uses this world and it can still be examined
    // after the loop has returned.
    World world;
    options.screenshotPath = shot;
    options.screenshotFrames = 3;
    ASSERT_EQ(RunWindowed(options), 0);
    EXPECT_EQ(world.frameCount(), 3);
    EXPECT_TRUE(Log::Contains("first frame after "));
    EXPECT_EQ(PixelAt(shot, 2, 2), 0xFF0000u) << "the camera's background clears the screen";
    // 640, 360 is the middle of a 1280 by 720 picture, where the stone lies; 2, 2 above is a
    // corner it does not reach.
    EXPECT_NE(PixelAt(shot, 640, 360), 0xFF0000u) << "the sprite is drawn at the view's centre";
}

TEST_F(GameLoopTest, SceneSeesTheViewportAndTheScreenToWorldConversion) {
    World world;
    options.screenshotPath = shot;
    ASSERT_EQ(RunWindowed(options), 0);
    EXPECT_EQ(gSeen.viewportWidth, 1280);
    EXPECT_TRUE(gSeen.screenToWorld);
    // The camera stands at 3, 4, so the middle of the viewport must convert to that point, within
    // rounding.
    EXPECT_NEAR(gSeen.centreInWorld.x, 3, 1e-3);
    EXPECT_NEAR(gSeen.centreInWorld.y, 4, 1e-3);
    EXPECT_FALSE(world.screenToWorld) << "the conversion is unhooked when the loop ends";
}

TEST_F(GameLoopTest, RunsInItsOwnWorldWhenThereIsNone) {
    // The case makes sense only without a current world, so it is skipped if one exists. The
    // loop's own world must be gone again after the run.
    if (World::HasCurrent()) GTEST_SKIP() << "a world is already current";
    options.screenshotPath = shot;
    EXPECT_EQ(RunWindowed(options), 0);
    EXPECT_FALSE(World::HasCurrent());
}

TEST_F(GameLoopTest, UnknownSceneExitsTwo) {
    World world;
    options.firstScene = "no_such_scene";
    // Exit code 2 marks a scene that is not registered, apart from the 1 for a screenshot that
    // cannot be written.
    EXPECT_EQ(RunWindowed(options), 2);
    EXPECT_TRUE(Log::Contains("no_such_scene"));
}

TEST_F(GameLoopTest, UnwritableScreenshotExitsOne) {
    World world;
    options.screenshotPath = "/nonexistent-dir/shot.png";
    EXPECT_EQ(RunWindowed(options), 1);
}

TEST_F(GameLoopTest, GalleryShowsEverySpriteAndOneOfEachWidget) {
    World world;
    options.firstScene = "gallery";
    options.screenshotPath = shot;
    options.screenshotFrames = 2;
    ASSERT_EQ(RunWindowed(options), 0);
    // Objects carry the name of their sprite, so a sprite newly added to the library is checked
    // here without a change to the test.
    for (const std::string& name : content::SpriteNames()) {
        SCOPED_TRACE(name);
        Object* o = world.Find(name);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_EQ(o->GetComponent<SpriteRenderer>()->sprite, name);
        EXPECT_NE(world.Find(name + " label"), nullptr);
    }
    EXPECT_NE(world.Find("Stone")->rotation(), 0) << "the stone rolls";
    EXPECT_NE(world.FindWithTag("MainCamera"), nullptr);
    EXPECT_NE(world.Find("Canvas"), nullptr);
    for (const char* widget :
         {"Button", "DisabledButton", "Slider", "NameField", "List", "Title", "Shadowed"})
        EXPECT_NE(world.Find(widget), nullptr) << widget;
}

TEST(FramePacer, SleepsWhatIsLeftOfTheRefresh) {
    struct Case {
        uint64_t start, now;
        double hz;
        uint64_t expected;
    };
    // At 60 Hz a refresh lasts 1e9 / 60 = 16,666,666 ns after truncation; with 10,000,000 already
    // spent, 6,666,666 remain. A late frame, or a rate of 0, gives no sleep instead of a wrapped
    // unsigned value or a division by zero.
    const Case cases[] = {
        {0, 0, 60, 16'666'666}, {0, 10'000'000, 60, 6'666'666}, {0, 16'666'666, 60, 0},
        {0, 40'000'000, 60, 0}, {1'000, 1'000, 144, 6'944'444}, {0, 0, 0, 0},
        {50, 10, 60, 0},  // a clock that went back never sleeps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.now << " " << c.hz);
        EXPECT_EQ(SleepBeforeNextFrameNs(c.start, c.now, c.hz), c.expected);
    }
}

}  // namespace

/*
 * Checks how SceneRenderer turns a World into backend calls: where sprites land, which are culled,
 * their order, tint and animation frame, and the backdrop behind them. The fixture builds a world
 * with a tagged camera, and its renderer looks pictures up by name in the fixture's art map.
 * Frames carry distinct pixel values, so a test can read from the recorded draws which picture and
 * frame was shown. Some tests build a fresh World for each case but share the fixture's renderer
 * and backend, which works because a render clears the earlier draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "FakeRenderBackend.h"
#include "platform/core/Animator.h"
#include "platform/core/Backdrop.h"
#include "platform/core/Camera.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"
#include "platform/render/SceneRenderer.h"

using namespace engine;

namespace {

// 800 x 600 pixels with half a height of 6 units: 50 pixels per unit, 8 units each side of the
// centre horizontally.
constexpr int kWidth = 800, kHeight = 600;
constexpr float kPixelsPerUnit = 50;

// Moves its object one unit to the right on every physics step.
class StepMover : public Component {
public:
    void FixedUpdate() override { SetPosition(position() + Vec3(1, 0, 0)); }
};

// The renderer's lookup hands out a pointer to frames and not a copy, so an Art must stay in the
// map for as long as the renderer may use it.
struct Art {
    std::vector<Image> frames;
    float framesPerSecond;
    bool loop;
};

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = world.CreateObject("Main Camera", {0, 0, -10});
        // The renderer finds its camera by this tag; one test clears it and expects no draws.
        camera->tag = "MainCamera";
        // Must agree with kPixelsPerUnit, since the expected rectangles are worked out from that
        // constant and not from the camera.
        camera->AddComponent<Camera>()->orthographicSize = 6;
        AddArt("Box", 1);
    }

    // Frame i of a sprite is a 1 x 1 image whose pixel is (code of the name) * 16 + i.
    void AddArt(const std::string& name, int frameCount, float fps = 0, bool loop = true) {
        Art a{{}, fps, loop};
        // The factor of 16 leaves room for 16 frames; a 17th would have the same pixel as frame 0
        // of the next name.
        for (int i = 0; i < frameCount; ++i)
            a.frames.emplace_back(1, 1, Code(name) * 16 + uint32_t(i));
        // Map entries do not move when others are added, so pointers to the frames of earlier
        // pictures stay valid.
        art[name] = std::move(a);
    }
    // Numbers names 1, 2, 3 in the order they are first asked for and repeats the same number
    // later. SetUp adds Box first, so Box is 1 and its only pixel is 16. Starting at 1 keeps real
    // frames apart from the 0 recorded for an image without pixels.
    uint32_t Code(const std::string& name) {
        auto it = codes.try_emplace(name, uint32_t(codes.size() + 1)).first;
        return it->second;
    }
    Object* Sprite(const std::string& sprite, Vec3 at, int order = 0) {
        Object* o = world.CreateObject(sprite, at);
        o->AddComponent<SpriteRenderer>(sprite, order);
        return o;
    }
    // The order is the draw order, so comparing the result checks what lies on top as well as what
    // was drawn.
    std::vector<uint32_t> DrawnPixels() {
        std::vector<uint32_t> out;
        for (auto& d : backend.draws) out.push_back(backend.PixelOf(d));
        return out;
    }

    World world;
    FakeRenderBackend backend{kWidth, kHeight};
    std::map<std::string, uint32_t> codes;
    std::map<std::string, Art> art;
    // Declared after backend and art because members are built in this order and destroyed in
    // reverse: the renderer uses the backend, and its lookup reads art.
    SceneRenderer renderer{
        backend, [this](const std::string& name) -> std::optional<SpriteFrames> {
            auto it = art.find(name);
            // No value means an unknown picture, and the renderer is expected to skip the sprite.
            if (it == art.end()) return std::nullopt;
            return SpriteFrames{&it->second.frames, it->second.framesPerSecond, it->second.loop};
        }};
    Object* camera = nullptr;
};

TEST_F(SceneRendererTest, SpriteAtCameraCentreFillsOneUnitOfPixels) {
    Sprite("Box", {0, 0});
    renderer.Render(world);
    ASSERT_EQ(backend.draws.size(), 1u);
    const RectF& r = backend.draws[0].dst;
    // An object's position is the centre of its rectangle: 400 - 25 = 375 across and 300 - 25 =
    // 275 down.
    EXPECT_FLOAT_EQ(r.x, kWidth / 2 - kPixelsPerUnit / 2);
    EXPECT_FLOAT_EQ(r.y, kHeight / 2 - kPixelsPerUnit / 2);
    EXPECT_FLOAT_EQ(r.w, kPixelsPerUnit);
    EXPECT_FLOAT_EQ(r.h, kPixelsPerUnit);
}

TEST_F(SceneRendererTest, WorldUpIsScreenUpAndCameraOffsetShiftsTheView) {
    camera->SetPosition({10, 0, -10});
    Sprite("Box", {11, 2});
    renderer.Render(world);
    ASSERT_EQ(backend.draws.size(), 1u);
    // The sprite is 1 unit right of the camera and 2 above it. Its left edge is at 400 + 50 - 25 =
    // 425, and since screen y grows downwards its top is at 300 - 100 - 25 = 175.
    EXPECT_FLOAT_EQ(backend.draws[0].dst.x, kWidth / 2 + kPixelsPerUnit / 2);
    EXPECT_FLOAT_EQ(backend.draws[0].dst.y, kHeight / 2 - 2.5f * kPixelsPerUnit);
}

TEST_F(SceneRendererTest, CameraBackgroundClearsTheScreen) {
    camera->GetComponent<Camera>()->background = Color{0.25f, 0.5f, 0.75f, 1};
    renderer.Render(world);
    EXPECT_EQ(backend.clearColor, (Color{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(SceneRendererTest, WithoutMainCameraOnlyClears) {
    camera->tag.clear();
    Sprite("Box", {0, 0});
    renderer.Render(world);
    EXPECT_TRUE(backend.draws.empty());
}

TEST_F(SceneRendererTest, InterpolatesBetweenTheLastTwoStepPositions) {
    // One step moves the sprite from x = 0 to x = 1; then part of the next step is banked.
    for (float fraction : {0.f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(fraction);
        World w2;  // a fresh clock for each fraction
        Object* cam = w2.CreateObject("Main Camera", {0, 0, -10});
        cam->tag = "MainCamera";
        // The camera keeps its default size, yet the expected positions assume 50 pixels a unit,
        // so that default has to match the fixture's 6.
        cam->AddComponent<Camera>();
        Object* s = w2.CreateObject("Box", {0, 0});
        s->AddComponent<SpriteRenderer>("Box");
        s->AddComponent<StepMover>();
        // The full step moves the sprite once; the fraction after it is too short for another step
        // and only sets the blend. The picture therefore trails the physics: with nothing banked
        // it still shows x = 0, and with 0.25 banked x = 0.25, which is 12.5 pixels right of the
        // centre.
        w2.Frame(kFixedStep);
        if (fraction > 0) w2.Frame(kFixedStep * fraction);
        renderer.Render(w2);
        ASSERT_EQ(backend.draws.size(), 1u);
        const RectF& r = backend.draws[0].dst;
        EXPECT_NEAR(r.x + r.w / 2, kWidth / 2 + fraction * kPixelsPerUnit, 1.0);
    }
}

TEST_F(SceneRendererTest, InterpolationSnapsOnTeleportAndClampsAlpha) {
    const Vec3 a{0, 0}, b{1, 0}, far{5, 3};
    EXPECT_FLOAT_EQ(SceneRenderer::InterpolatedPosition(a, b, 0.5f).x, 0.5f);
    // An alpha of 2 would run on to x = 2; held at 1 it stops at the newer position.
    EXPECT_FLOAT_EQ(SceneRenderer::InterpolatedPosition(a, b, 2.f).x, 1.f);
    // A jump of 5 units across and 3 up in one step counts as a teleport, so the new position
    // shows at once. Blending would give x = 0.5 here and streak the sprite across the view.
    EXPECT_FLOAT_EQ(SceneRenderer::InterpolatedPosition(a, far, 0.1f).x, 5.f);
    EXPECT_FLOAT_EQ(SceneRenderer::InterpolatedPosition(a, far, 0.1f).y, 3.f);
}

TEST_F(SceneRendererTest, CullsSpritesOutsideTheView) {
    // The view reaches 8 units left and right and 6 up and down; a sprite reaches about 0.7.
    struct Case {
        Vec3 at;
        bool drawn;
    };
    // At 8.4 the sprite reaches back to 7.7, inside the view's 8 units, so it is drawn; at 9 it
    // gets no nearer than 8.3. Vertically 6.4 and 7 give 5.7 and 6.3 against 6. The reach of 0.7
    // is half the diagonal of a unit square, enough for any rotation.
    const Case cases[] = {
        {{0, 0}, true},     {{8.4f, 0}, true},   {{-8.4f, 0}, true}, {{0, 6.4f}, true},
        {{0, -6.4f}, true}, {{9, 0}, false},     {{-9, 0}, false},   {{0, 7}, false},
        {{0, -7}, false},   {{100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        World w2;
        Object* cam = w2.CreateObject("Main Camera", {0, 0, -10});
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 6;
        w2.CreateObject("Box", c.at)->AddComponent<SpriteRenderer>("Box");
        renderer.Render(w2);
        EXPECT_EQ(backend.draws.size(), c.drawn ? 1u : 0u);
        // The renderer is reused from case to case, so its count must start afresh with each
        // render and not add up.
        EXPECT_EQ(renderer.DrawnLastFrame(), c.drawn ? 1 : 0);
    }
}

TEST_F(SceneRendererTest, LargeBoardDrawsOnlyTheVisibleCells) {
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 57; ++x) Sprite("Box", {float(x), float(y)});
    // With the camera on a cell's centre, cells 8 units away straddle the side edges and count,
    // while those at 9 do not. Of 57 x 57 = 3249 sprites 221 remain.
    camera->SetPosition({28, 28, -10});
    renderer.Render(world);
    // 17 x 13 cells touch the view (x 20..36, y 22..34).
    EXPECT_EQ(backend.draws.size(), 17u * 13u);
}

TEST_F(SceneRendererTest, SortsBySortingOrderThenCreation) {
    AddArt("A", 1);
    AddArt("B", 1);
    AddArt("C", 1);
    AddArt("D", 1);
    // All four share one spot, so nothing but the order tells them apart. The lowest order is
    // drawn first and lies at the back; B and D tie at 0, and B goes first because it was created
    // first.
    Sprite("A", {0, 0}, 2);
    Sprite("B", {0, 0}, 0);
    Sprite("C", {0, 0}, -1);
    Sprite("D", {0, 0}, 0);
    renderer.Render(world);
    const std::vector<uint32_t> expected{Code("C") * 16, Code("B") * 16, Code("D") * 16,
                                         Code("A") * 16};
    EXPECT_EQ(DrawnPixels(), expected);
}

TEST_F(SceneRendererTest, PassesRotationFlipAndColourThrough) {
    struct Case {
        float rotation;
        bool flipX;
        float scaleX;
        bool expectedFlip;
    };
    // A negative x scale mirrors the sprite just as flipX does, and two mirrorings cancel out, so
    // flipX with a scale of -1 expects no flip.
    const Case cases[] = {
        {0, false, 1, false},
        {90, true, 1, true},
        {-45, false, -1, true},
        {180, true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        World w2;
        Object* cam = w2.CreateObject("Main Camera", {0, 0, -10});
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        Object* o = w2.CreateObject("Box", {0, 0});
        auto* s = o->AddComponent<SpriteRenderer>("Box");
        s->flipX = c.flipX;
        s->color = Color{1, 0.5f, 0.25f, 0.5f};
        o->SetRotation(c.rotation);
        o->SetScale({c.scaleX, 1, 1});
        renderer.Render(w2);
        ASSERT_EQ(backend.draws.size(), 1u);
        EXPECT_FLOAT_EQ(backend.draws[0].rotation, c.rotation);
        EXPECT_EQ(backend.draws[0].flipX, c.expectedFlip);
        EXPECT_EQ(backend.draws[0].tint, (Color{1, 0.5f, 0.25f, 0.5f}));
        // The width stays positive even for a scale of -1; the mirroring shows only in flipX.
        EXPECT_FLOAT_EQ(backend.draws[0].dst.w, kPixelsPerUnit);
    }
}

TEST_F(SceneRendererTest, SizeAndScaleSetTheDrawnRect) {
    Object* o = Sprite("Box", {0, 0});
    o->GetComponent<SpriteRenderer>()->size = 2;
    // Size and scale multiply: 2 x 1.5 = 3 units wide and 2 x 0.5 = 1 unit high.
    o->SetScale({1.5f, 0.5f, 1});
    renderer.Render(world);
    ASSERT_EQ(backend.draws.size(), 1u);
    EXPECT_FLOAT_EQ(backend.draws[0].dst.w, 3 * kPixelsPerUnit);
    EXPECT_FLOAT_EQ(backend.draws[0].dst.h, 1 * kPixelsPerUnit);
}

TEST_F(SceneRendererTest, SkipsDisabledRenderersInactiveObjectsAndUnknownSprites) {
    // Each sprite below has its own reason to stay hidden, and all are placed at the view's centre
    // so that culling cannot explain a missing draw.
    Sprite("Box", {0, 0})->GetComponent<SpriteRenderer>()->SetEnabled(false);
    Sprite("Box", {0, 0})->SetActive(false);
    Object* parent = world.CreateObject("Parent");
    Sprite("Box", {0, 0})->SetParent(parent);
    // The child itself stays active; switching off its parent must be enough to hide it.
    parent->SetActive(false);
    Sprite("Nothing", {0, 0});
    Sprite("", {0, 0});
    renderer.Render(world);
    EXPECT_TRUE(backend.draws.empty());
}

TEST_F(SceneRendererTest, MakesEachFrameTextureOnce) {
    AddArt("Walk", 3, 4);
    Sprite("Walk", {0, 0});
    Sprite("Walk", {1, 0});
    Sprite("Box", {2, 0});
    for (int i = 0; i < 5; ++i) {
        // At 4 frames a second, 0.3, 0.6 and 0.9 s fall on frames 1, 2 and 0, so three renders
        // already show every frame of Walk.
        world.Frame(0.3);
        renderer.Render(world);
    }
    // Three frames of Walk and one of Box: the second Walk sprite and the later renders must reuse
    // the textures already made.
    EXPECT_EQ(backend.texturePixels.size(), 4u);
    EXPECT_EQ(renderer.textures().TextureCount(), 4u);
}

TEST_F(SceneRendererTest, AnimatorStatePicksTheFrame) {
    AddArt("Walk", 3, 4, true);
    AddArt("Die", 3, 4, false);
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Walking";
    controller->states = {{"Walking", "Walk"}, {"Dead", "Die"}};
    controller->transitions = {{"", "Dead", "dead", true, true}};

    struct Case {
        bool dead;
        int frames;  // frames of 0.1 s played in the state
        uint32_t expectedFrame;
    };
    // At 4 frames a second 0.3 s is 1.2 frames, so frame 1; 0.6 s is 2.4, so frame 2; 0.8 s is
    // 3.2, which wraps to 0 in Walk. Die would be at frame 20 after 5 s and stays at 2.
    const Case cases[] = {
        {false, 1, 0}, {false, 3, 1}, {false, 6, 2}, {false, 8, 0},  // loops after 0.75 s
        {true, 1, 0},  {true, 6, 2},  {true, 50, 2},                 // holds the last frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dead << " " << c.frames);
        World w2;
        Object* cam = w2.CreateObject("Main Camera", {0, 0, -10});
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        Object* o = w2.CreateObject("Hero", {0, 0});
        // No state uses Box, so the pixel check fails if the renderer's own sprite is shown in
        // place of the animation's.
        o->AddComponent<SpriteRenderer>("Box");
        auto* animator = o->AddComponent<Animator>(controller);
        // Set before any frame runs, or the frames counted would include time spent walking.
        if (c.dead) animator->SetTrigger("dead");
        for (int i = 0; i < c.frames; ++i) w2.Frame(0.1);
        renderer.Render(w2);
        ASSERT_EQ(backend.draws.size(), 1u);
        const uint32_t sprite = Code(c.dead ? "Die" : "Walk");
        EXPECT_EQ(backend.PixelOf(backend.draws[0]), sprite * 16 + c.expectedFrame);
    }
}

TEST_F(SceneRendererTest, AnimatorWithoutControllerShowsTheRendererSprite) {
    Object* o = Sprite("Box", {0, 0});
    o->AddComponent<Animator>();
    renderer.Render(world);
    ASSERT_EQ(backend.draws.size(), 1u);
    EXPECT_EQ(backend.PixelOf(backend.draws[0]), Code("Box") * 16);
}

TEST_F(SceneRendererTest, PlainSpriteAnimatesOnSceneTimeAndFreezesWhenPaused) {
    AddArt("Lava", 4, 4);
    Sprite("Lava", {0, 0});
    world.Frame(0.3);  // 1.2 frames in
    renderer.Render(world);
    EXPECT_EQ(DrawnPixels(), std::vector<uint32_t>{Code("Lava") * 16 + 1});
    // With the time scale at 0 the next 0.3 s adds nothing to scene time. If it counted, 0.6 s x 4
    // = 2.4 would show frame 2.
    world.timeScale = 0;
    world.Frame(0.3);
    renderer.Render(world);
    EXPECT_EQ(DrawnPixels(), std::vector<uint32_t>{Code("Lava") * 16 + 1});
}

TEST_F(SceneRendererTest, BackdropTilesEveryVisibleCellOutsideItsHoleBehindTheSprites) {
    AddArt("RockA", 1);
    AddArt("RockB", 1);
    auto* backdrop = camera->AddComponent<Backdrop>();
    // A picture two tiles wide and one high: A at even columns, B at odd ones.
    backdrop->tiles = {Name("RockA"), Name("RockB")};
    backdrop->columns = 2;
    // Both ends belong to the hole: -2 to 2 is five columns and -1 to 1 is three rows.
    backdrop->holeMinX = -2, backdrop->holeMaxX = 2, backdrop->holeMinY = -1,
    backdrop->holeMaxY = 1;
    backdrop->farShade = 0.5f;
    backdrop->shadeReach = 4;
    Sprite("Box", {0, 0});
    renderer.Render(world);
    // 17 x 13 cells reach into the 16 x 12 units of the view; the hole takes 5 x 3 of them.
    ASSERT_EQ(backend.draws.size(), 17u * 13u - 15u + 1u);
    EXPECT_EQ(backend.PixelOf(backend.draws.back()), Code("Box") * 16) << "sprites come last";
    std::map<std::pair<float, float>, Color> tintAt;
    // Stops one short of the end to leave out the Box sprite, which lies inside the hole and would
    // fail the checks.
    for (size_t i = 0; i + 1 < backend.draws.size(); ++i) {
        const auto& d = backend.draws[i];
        const uint32_t pixel = backend.PixelOf(d);
        EXPECT_FLOAT_EQ(d.dst.w, kPixelsPerUnit);
        // The cell whose centre lands on this rect's centre.
        const float x = (d.dst.x + d.dst.w / 2 - kWidth / 2) / kPixelsPerUnit;
        const float y = (kHeight / 2 - d.dst.y - d.dst.h / 2) / kPixelsPerUnit;
        // The pattern carries on through negative columns, so -1 and 1 both show B. The row does
        // not matter because the picture is one tile high.
        EXPECT_EQ(pixel, Code(int(std::fabs(x)) % 2 == 0 ? "RockA" : "RockB") * 16) << x;
        EXPECT_FALSE(std::fabs(x) <= 2 && std::fabs(y) <= 1) << "in the hole: " << x << "," << y;
        // Float keys work here because cell centres lie whole multiples of 50 pixels from the
        // window's centre, so the divisions give whole numbers that at() can find.
        tintAt[{x, y}] = d.tint;
    }
    // Full brightness beside the hole, darker farther out, the darkest from four cells on.
    EXPECT_FLOAT_EQ(tintAt.at({3, 0}).r, 1);
    // x = 5 is two cells beyond the fully bright x = 3. That is half of shadeReach's 4, so the
    // tint is halfway from 1 to farShade's 0.5.
    EXPECT_FLOAT_EQ(tintAt.at({5, 0}).r, 0.75f);
    EXPECT_FLOAT_EQ(tintAt.at({8, 6}).r, 0.5f);
    EXPECT_FLOAT_EQ(tintAt.at({-8, -6}).r, 0.5f);
}

TEST_F(SceneRendererTest, AFarViewFillsTheBackdropWithItsColourInsteadOfTinyTiles) {
    // The tile's picture exists, so the lack of draws cannot be put down to a missing one.
    AddArt("RockA", 1);
    auto* backdrop = camera->AddComponent<Backdrop>();
    backdrop->tiles = {Name("RockA")};
    backdrop->holeMinX = -2, backdrop->holeMaxX = 2, backdrop->holeMinY = -1,
    backdrop->holeMaxY = 1;
    backdrop->farColor = Color{0.2f, 0.1f, 0, 1};
    // The view now reaches 60 units up and down, so rows -60 to 60 touch it, which makes the 121
    // counted below.
    camera->GetComponent<Camera>()->orthographicSize = 60;  // 5 pixels a cell
    renderer.Render(world);
    EXPECT_TRUE(backend.draws.empty());
    // One rectangle for each of 121 rows, two for each of the three rows the hole cuts.
    ASSERT_EQ(backend.fills.size(), 121u + 3u);
    for (const auto& [rect, colour] : backend.fills) EXPECT_EQ(colour, backdrop->farColor);
}

TEST(SpriteTexturesFrameIndex, LoopsOrHoldsTheLastFrame) {
    struct Case {
        float seconds, fps;
        int count;
        bool loop;
        int expected;
    };
    // At 10 frames a second 0.45 s is frame 4 and 1.25 s frame 12, and both wrap to 0 of 4.
    // Without looping 0.35 s reaches frame 3 and 9 s stays there. A rate of 0, a negative time and
    // a count of 0 must all give 0, with no division by zero and no negative index.
    const Case cases[] = {
        {0, 10, 4, true, 0},     {0.05f, 10, 4, true, 0},  {0.15f, 10, 4, true, 1},
        {0.45f, 10, 4, true, 0}, {1.25f, 10, 4, true, 0},  {0.35f, 10, 4, false, 3},
        {9, 10, 4, false, 3},    {0.25f, 10, 4, false, 2}, {5, 10, 1, true, 0},
        {5, 0, 4, true, 0},      {-1, 10, 4, true, 0},     {0.5f, 10, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.seconds << " " << c.fps << " " << c.count << " " << c.loop);
        EXPECT_EQ(SpriteTextures::FrameIndex(c.seconds, c.fps, c.count, c.loop), c.expected);
    }
}

}  // namespace

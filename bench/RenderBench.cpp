#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/art/LibrarySprites.h"
#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace {

constexpr int kSide = 57;
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60;

// Without a display the benchmarks draw offscreen, as CI does.
void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
}

// A kSide x kSide board framed by bricks, at rest: soil, walls, stones and diamonds on soil,
// some empty cells.
std::string RestingBoard() {
    std::mt19937 rng(7);
    std::vector<std::string> rows(size_t(kSide + 2), std::string(size_t(kSide + 2), '#'));
    for (int y = 1; y <= kSide; ++y)
        for (int x = 1; x <= kSide; ++x) {
            const int r = int(rng() % 100);
            char c = r < 62 ? '.' : r < 74 ? '=' : r < 84 ? 'o' : r < 92 ? '*' : ' ';
            if ((c == 'o' || c == '*') && y < kSide) rows[size_t(y + 1)][size_t(x)] = '.';
            rows[size_t(y)][size_t(x)] = c;
        }
    rows[size_t(kSide / 2)][size_t(kSide / 2)] = 'P';
    std::string text = "goal 1000\nmap\n";
    for (auto& r : rows) text += r + "\n";
    return text;
}

// A play screen's HUD: four direction buttons, a pause button, the diamond count and the clock.
void BuildHud(engine::World& world) {
    namespace ui = engine::ui;
    engine::Object* canvas = ui::CreateCanvas(world);
    engine::Object* pad =
        ui::CreateUiObject(canvas, "ButtonsPanel", ui::Layout::At({0, 0}, {260, 260}, {480, 480}));
    const struct {
        const char* name;
        engine::Vec2 at;
    } arrows[] = {{"Up", {0, 160}}, {"Down", {0, -160}}, {"Left", {-160, 0}}, {"Right", {160, 0}}};
    for (const auto& a : arrows) {
        engine::Object* b = ui::CreateButton(pad, a.name, "", nullptr,
                                             ui::Layout::At({0.5f, 0.5f}, a.at, {150, 150}))
                                ->object();
        b->GetComponent<ui::UiImage>()->sprite = "UI/Arrow";
    }
    ui::CreateButton(canvas, "PauseButton", "", nullptr,
                     ui::Layout::At({1, 1}, {-90, -90}, {120, 120}))
        ->object()
        ->GetComponent<ui::UiImage>()
        ->sprite = "UI/Pause";
    ui::CreateText(canvas, "HowMuchToCollectText", "<b>Diamonds:</b> 0 / 1000", 48,
                   ui::Layout::At({0, 1}, {300, -60}, {560, 80}));
    ui::CreateText(canvas, "TimeText", "Time 00:00", 48,
                   ui::Layout::At({0.5f, 1}, {0, -60}, {400, 80}));
}

// One window and software renderer with a board scene and the HUD in it.
struct Screen {
    engine::SdlApp app;
    engine::SdlWindow window{"Krumbel bench", kWidth, kHeight};
    engine::SdlRenderer renderer{window, true};
    engine::World world;
    engine::SceneRenderer scene{renderer, content::LibrarySprite};

    bool LoadBoard(benchmark::State& state) {
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
        engine::Random::Seed(1);
        content::RegisterGameContent();
        std::string error;
        auto board = level::ReadBoardText(RestingBoard(), "bench", error);
        if (!board || !content::LoadBoardNow(*board, 1)) {
            state.SkipWithError(board ? "the board scene did not load" : error.c_str());
            return false;
        }
        engine::ui::UiSystem::textureProvider = [this](const std::string& sprite) {
            return scene.textures().First(sprite);
        };
        BuildHud(world);
        return true;
    }
    void Frame() {
        engine::Camera::SetViewport(renderer.Width(), renderer.Height());
        world.Frame(kFrame);
        scene.Render(world);
        for (auto* ui : world.FindObjectsOfType<engine::ui::UiSystem>()) ui->Draw(renderer);
        renderer.Present();
    }
    ~Screen() { engine::ui::UiSystem::textureProvider = nullptr; }
};

void RunFrames(benchmark::State& state, float halfHeight) {
    UseHeadlessDrivers();
    Screen screen;
    if (!screen.LoadBoard(state)) return;
    engine::Object* camera = screen.world.FindWithTag("MainCamera");
    camera->SetPosition({kSide / 2.f, kSide / 2.f, -10});
    camera->GetComponent<engine::Camera>()->orthographicSize = halfHeight;
    screen.Frame();
    for (auto _ : state) screen.Frame();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sprites"] = screen.scene.DrawnLastFrame();
}

// The play view: about 13 rows of the board around the player, as in a level.
void BM_Frame57PlayView(benchmark::State& state) {
    RunFrames(state, 6.5f);
}
// The whole board at once, every cell drawn: the worst case for culling and drawing.
void BM_Frame57WholeBoard(benchmark::State& state) {
    RunFrames(state, (kSide + 2) / 2.f);
}

// The scene renderer alone on a board of plain sprites: collecting, culling, sorting and
// drawing, without the world's frame, the UI or presenting.
void BM_SceneRender57(benchmark::State& state) {
    UseHeadlessDrivers();
    engine::SdlApp app;
    engine::SdlWindow window("Krumbel bench", kWidth, kHeight);
    engine::SdlRenderer renderer(window, true);
    engine::World world;
    engine::SceneRenderer scene(renderer, content::LibrarySprite);
    engine::Object* camera = world.CreateObject("Main Camera", {kSide / 2.f, kSide / 2.f, -10});
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->orthographicSize = 6.5f;
    const char* sprites[] = {"Grass", "Brick", "Wall", "Stone", "Diamond", "MagicWall"};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            world.CreateObject("Cell", {float(x), float(y)})
                ->AddComponent<engine::SpriteRenderer>(sprites[(x * 7 + y * 3) % 6]);
    scene.Render(world);
    for (auto _ : state) scene.Render(world);
    state.counters["sprites"] = scene.DrawnLastFrame();
}

// From nothing to the first frame on screen: SDL, the window, the renderer, the board scene
// with its HUD, one frame and present. The first run also draws the art.
void BM_StartToFirstFrame(benchmark::State& state) {
    UseHeadlessDrivers();
    for (auto _ : state) {
        Screen screen;
        if (!screen.LoadBoard(state)) return;
        screen.Frame();
    }
}

}  // namespace

// Frames per second are counted in wall-clock time: presenting waits on the display path.
BENCHMARK(BM_Frame57PlayView)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Frame57WholeBoard)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_SceneRender57)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

BENCHMARK_MAIN();

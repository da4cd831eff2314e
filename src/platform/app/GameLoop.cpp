#include "platform/app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <stdexcept>

#include "platform/app/FramePacer.h"
#include "platform/app/WindowState.h"
#include "platform/core/Audio.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/AppQuit.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/OpenUrl.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

// Taken while the program starts (static initialisation), so the time to the first frame
// includes everything main does before the loop.
const auto gStartedAt = std::chrono::steady_clock::now();

// A frame longer than the physics steps one frame may run (a stall, a dragged window) counts
// as that long, so scaled time and the number of physics steps stay in agreement.
constexpr double kLongestFrame = kFixedStep * kMaxStepsPerFrame;

bool SoftwareRequested(const WindowedOptions& options) {
    const char* env = std::getenv("KRUMBEL_SOFTWARE_RENDER");
    return options.softwareRender || (env && std::string(env) == "1");
}

// Hooks the engine's services to this window's devices for the length of the run.
class ServiceBinding {
public:
    ServiceBinding(World& world, AudioBackend& audio, SceneRenderer& scene, SdlWindow& window,
                   const WindowedOptions& options)
        : world_(world) {
        Audio::SetBackend(&audio);
        if (options.sounds) Audio::SetSoundProvider(options.sounds);
        world.screenToWorld = [](float x, float y) {
            const Camera* camera = Camera::Main();
            return camera ? camera->ScreenToWorldPoint(x, y).xy() : Vec2{x, y};
        };
        ui::UiSystem::textureProvider = [&scene](const std::string& sprite) {
            return scene.textures().First(sprite);
        };
        ui::UiSystem::onTextInputChanged = [&window](bool active) {
            window.SetTextInputActive(active);
        };
        SetPreferredLocalesSource(SdlPreferredLocales);
        SetUrlOpener(SdlOpenUrl);
        SetClipboardWriter(SdlSetClipboardText);
    }
    ~ServiceBinding() {
        SetPreferredLocalesSource(nullptr);
        SetUrlOpener(nullptr);
        SetClipboardWriter(nullptr);
        ui::UiSystem::onTextInputChanged = nullptr;
        ui::UiSystem::textureProvider = nullptr;
        world_.screenToWorld = nullptr;
        Audio::SetBackend(nullptr);
    }
    ServiceBinding(const ServiceBinding&) = delete;
    ServiceBinding& operator=(const ServiceBinding&) = delete;

private:
    World& world_;
};

void DrawUi(World& world, RenderBackend& renderer) {
    for (ui::UiSystem* system : world.FindObjectsOfType<ui::UiSystem>()) system->Draw(renderer);
}

int Run(const WindowedOptions& options) {
    // The art is drawn while SDL and the renderer start, which both take a while.
    std::future<void> art = std::async(std::launch::async, [&options] {
        if (options.prepare) options.prepare();
    });
    SdlApp app;
    const bool remember = !options.windowStatePath.empty() && options.screenshotPath.empty();
    const WindowState state = remember ? LoadWindowState(options.windowStatePath) : WindowState{};
    SdlWindow window("Krumbel", state.width, state.height);
    if (options.fullscreen || state.fullscreen) window.ToggleFullscreen();
    SdlRenderer renderer(window, SoftwareRequested(options));
    std::unique_ptr<AudioBackend> audio = SdlAudio::Open();
    std::optional<World> ownWorld;
    if (!World::HasCurrent()) ownWorld.emplace();
    World& world = World::Current();
    SceneRenderer scene(renderer, options.sprites);
    ServiceBinding binding(world, *audio, scene, window, options);

    Camera::SetViewport(renderer.Width(), renderer.Height());
    art.wait();
    const bool loaded = options.firstSceneBuilder
                            ? world.LoadSceneNow(options.firstScene, options.firstSceneBuilder)
                            : world.LoadSceneNow(options.firstScene);
    if (!loaded) {
        Log::Error("no scene named \"" + options.firstScene + "\"");
        return 2;
    }

    const bool screenshot = !options.screenshotPath.empty();
    const int screenshotFrames = std::max(1, options.screenshotFrames);
    long long frames = 0;
    uint64_t last = window.TicksNs();
    double due = 0;  // real time not yet run as fixed frames
    ClearQuitRequest();
    // A quit asked for by the game (the menu's quit button) ends the loop as closing the window
    // does, so the window's state is kept the same way.
    while (window.PollEvents() && !QuitRequested()) {
        const uint64_t start = window.TicksNs();
        const double dt = std::min(double(start - last) / 1e9, kLongestFrame);
        last = start;

        Camera::SetViewport(renderer.Width(), renderer.Height());
        if (options.fixedFrames) {
            // Input polled while no frame was due waits for the next one, so nothing is lost.
            due += dt;
            for (int n = 0; due >= kFixedStep - 1e-9 && n < kMaxStepsPerFrame; ++n) {
                world.Frame(kFixedStep);
                due -= kFixedStep;
            }
            due = std::min(due, kFixedStep);
        } else {
            world.Frame(dt);
        }
        scene.Render(world);
        DrawUi(world, renderer);
        ++frames;
        const bool finalShot = screenshot && frames >= screenshotFrames;
        const bool saved = finalShot && renderer.SaveScreenshot(options.screenshotPath);
        renderer.Present();
        if (frames == 1) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - gStartedAt);
            Log::Debug("first frame after " + std::to_string(ms.count()) + " ms");
        }
        if (finalShot) {
            if (!saved) Log::Error("cannot write the screenshot " + options.screenshotPath);
            return saved ? 0 : 1;
        }
        const uint64_t rest =
            SleepBeforeNextFrameNs(start, window.TicksNs(), window.DisplayRefreshHz());
        if (rest > 0) window.SleepNs(rest);
    }
    if (remember) {
        WindowState left = state;
        left.fullscreen = window.IsFullscreen();
        // The size of a fullscreen window is the screen's; the windowed size stays as it was.
        if (!left.fullscreen) window.Size(left.width, left.height);
        if (!SaveWindowState(options.windowStatePath, left))
            Log::Warning("cannot keep the window's size in " + options.windowStatePath);
    }
    return 0;
}

}  // namespace

int RunWindowed(const WindowedOptions& options) {
    try {
        return Run(options);
    } catch (const std::runtime_error& e) {
        Log::Error(e.what());
        return 1;
    }
}

}  // namespace engine

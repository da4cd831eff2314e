#include "platform/app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <stdexcept>

#include "platform/app/FrameDriver.h"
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
        if (options.bindServices) options.bindServices();
    }
    ~ServiceBinding() {
        SetPreferredLocalesSource(nullptr);
        SetUrlOpener(nullptr);
        SetClipboardWriter(nullptr);
        SetShareSheet(nullptr);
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

// Everything one windowed run holds, on the heap: in a browser the run outlives the call
// that started it, since frames come from the page's animation frames.
class WindowedRun {
public:
    explicit WindowedRun(const WindowedOptions& options)
        : options_(options),
          // The art is drawn while SDL and the renderer start, which both take a while.
          art_(StartPreparing(options)),
          remember_(!options.windowStatePath.empty() && options.screenshotPath.empty()),
          state_(remember_ ? LoadWindowState(options.windowStatePath) : WindowState{}),
          window_("Krumbel", state_.width, state_.height),
          renderer_(FullscreenIfAsked(), SoftwareRequested(options)),
          audio_(SdlAudio::Open()),
          world_(OwnOrCurrentWorld()),
          scene_(renderer_, options.sprites),
          binding_(world_, *audio_, scene_, window_, options),
          screenshot_(!options.screenshotPath.empty()),
          screenshotFrames_(std::max(1, options.screenshotFrames)) {
        if (options.fixedFrames) world_.fixedFrames = true;
    }

    // Loads the first scene; false (with the reason logged) when there is none of that name.
    bool Begin() {
        Camera::SetViewport(renderer_.Width(), renderer_.Height());
        art_.wait();
        const bool loaded =
            options_.firstSceneBuilder
                ? world_.LoadSceneNow(options_.firstScene, options_.firstSceneBuilder)
                : world_.LoadSceneNow(options_.firstScene);
        if (!loaded) Log::Error("no scene named \"" + options_.firstScene + "\"");
        last_ = window_.TicksNs();
        ClearQuitRequest();
        return loaded;
    }

    // Events, the world's frame, the scene, the UI and present. False once the run is over
    // (the window closed, the screenshot taken); exitStatus() then tells how it ended.
    bool Frame() {
        // A quit asked for by the game (the menu's quit button) ends the run as closing the
        // window does, so the window's state is kept the same way.
        if (!window_.PollEvents() || QuitRequested()) return false;
        frameStart_ = window_.TicksNs();
        const double dt = std::min(double(frameStart_ - last_) / 1e9, kLongestFrame);
        last_ = frameStart_;

        Camera::SetViewport(renderer_.Width(), renderer_.Height());
        if (world_.fixedFrames) {
            // Input polled while no frame was due waits for the next one, so nothing is lost.
            due_ += dt;
            for (int n = 0; due_ >= kFixedStep - 1e-9 && n < kMaxStepsPerFrame; ++n) {
                world_.Frame(kFixedStep);
                due_ -= kFixedStep;
            }
            due_ = std::min(due_, kFixedStep);
        } else {
            world_.Frame(dt);
        }
        scene_.Render(world_);
        DrawUi(world_, renderer_);
        ++frames_;
        const bool finalShot = screenshot_ && frames_ >= screenshotFrames_;
        const bool saved = finalShot && renderer_.SaveScreenshot(options_.screenshotPath);
        renderer_.Present();
        if (frames_ == 1) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - gStartedAt);
            Log::Debug("first frame after " + std::to_string(ms.count()) + " ms");
        }
        if (finalShot) {
            if (!saved) Log::Error("cannot write the screenshot " + options_.screenshotPath);
            exitStatus_ = saved ? 0 : 1;
            return false;
        }
        return true;
    }

    // Waits out the rest of the display's refresh after a frame, where presenting did not.
    void WaitForDisplay() {
        const uint64_t rest =
            SleepBeforeNextFrameNs(frameStart_, window_.TicksNs(), window_.DisplayRefreshHz());
        if (rest > 0) window_.SleepNs(rest);
    }

    // Keeps the window's size and fullscreen state for the next run.
    void Finish() {
        if (!remember_) return;
        WindowState left = state_;
        left.fullscreen = window_.IsFullscreen();
        // The size of a fullscreen window is the screen's; the windowed size stays as it was.
        if (!left.fullscreen) window_.Size(left.width, left.height);
        if (!SaveWindowState(options_.windowStatePath, left))
            Log::Warning("cannot keep the window's size in " + options_.windowStatePath);
    }

    int exitStatus() const { return exitStatus_; }

private:
    static std::future<void> StartPreparing(const WindowedOptions& options) {
        return PrepareBesideStart([prepare = options.prepare] {
            if (prepare) prepare();
        });
    }
    World& OwnOrCurrentWorld() {
        if (!World::HasCurrent()) ownWorld_.emplace();
        return World::Current();
    }
    // The window goes fullscreen before the renderer starts on it.
    SdlWindow& FullscreenIfAsked() {
        if (options_.fullscreen || state_.fullscreen) window_.ToggleFullscreen();
        return window_;
    }

    WindowedOptions options_;
    std::future<void> art_;
    SdlApp app_;
    bool remember_;
    WindowState state_;
    SdlWindow window_;
    SdlRenderer renderer_;
    std::unique_ptr<AudioBackend> audio_;
    std::optional<World> ownWorld_;
    World& world_;
    SceneRenderer scene_;
    ServiceBinding binding_;
    bool screenshot_;
    int screenshotFrames_;
    long long frames_ = 0;
    uint64_t last_ = 0, frameStart_ = 0;
    double due_ = 0;  // real time not yet run as fixed frames
    int exitStatus_ = 0;
};

}  // namespace

int RunWindowed(const WindowedOptions& options) {
    try {
        auto run = std::make_shared<WindowedRun>(options);
        if (!run->Begin()) return 2;
        WindowedRun* frames = run.get();
        return DriveFrames([frames] { return frames->Frame(); },
                           [frames] { frames->WaitForDisplay(); },
                           [run] {
                               run->Finish();
                               return run->exitStatus();
                           });
    } catch (const std::runtime_error& e) {
        Log::Error(e.what());
        return 1;
    }
}

}  // namespace engine

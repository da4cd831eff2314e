#include <emscripten.h>

#include <utility>

#include "platform/app/FrameDriver.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/FrameTimes.h"

// Canvas pixels per CSS pixel of the page (the screen's density when SDL draws at full
// resolution); 1 before the canvas is laid out.
// JavaScript inside, which clang-format would take for C++.
// clang-format off
EM_JS(double, krumbel_canvas_pixels_per_css_pixel, (), {
    const canvas = Module.canvas;
    return canvas && canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
});
// clang-format on

namespace engine {
namespace {

// Apple's and Google's least comfortable size of a touch target, in CSS pixels.
constexpr double kTouchTargetCssPx = 44;

struct Frames {
    std::function<bool()> frame;
    std::function<int()> finish;
    bool first = true;
};

void OneAnimationFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    const double start = emscripten_get_now();
    // Followed every frame: the page may be zoomed or moved to another screen.
    ui::UiSystem::minimumTouchPx = float(kTouchTargetCssPx * krumbel_canvas_pixels_per_css_pixel());
    const bool more = frames->frame();
    web::FrameTimes::Record(emscripten_get_now() - start);
    if (more && frames->first) {
        frames->first = false;
        // The page takes its time to the first drawn frame from here.
        EM_ASM(if (Module.krumbelFirstFrame) Module.krumbelFirstFrame(););
    }
    if (more) return;
    emscripten_cancel_main_loop();
    frames->finish();
}

}  // namespace

int DriveFrames(const std::function<bool()>& frame, const std::function<void()>& /*waitForDisplay*/,
                const std::function<int()>& finish) {
    // The page's life is the run's, so the frames are never freed. The browser paces them:
    // fps 0 asks for its animation frames.
    auto* frames = new Frames{frame, finish};
    emscripten_set_main_loop_arg(OneAnimationFrame, frames, 0, 1);
    return 0;
}

std::future<void> PrepareBesideStart(std::function<void()> work) {
    std::promise<void> done;
    work();
    done.set_value();
    return done.get_future();
}

}  // namespace engine

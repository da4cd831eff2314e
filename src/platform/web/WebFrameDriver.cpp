#include <emscripten.h>

#include <utility>

#include "platform/app/FrameDriver.h"
#include "platform/web/FrameTimes.h"

namespace engine {
namespace {

struct Frames {
    std::function<bool()> frame;
    std::function<int()> finish;
    bool first = true;
};

void OneAnimationFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    const double start = emscripten_get_now();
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

int DriveFrames(std::function<bool()> frame, std::function<void()> /*waitForDisplay*/,
                std::function<int()> finish) {
    // The page's life is the run's, so the frames are never freed. The browser paces them:
    // fps 0 asks for its animation frames.
    auto* frames = new Frames{std::move(frame), std::move(finish)};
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

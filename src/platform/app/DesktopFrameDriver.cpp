#include <utility>

#include "platform/app/FrameDriver.h"

namespace engine {

int DriveFrames(std::function<bool()> frame, std::function<void()> waitForDisplay,
                std::function<int()> finish) {
    while (frame()) waitForDisplay();
    return finish();
}

std::future<void> PrepareBesideStart(std::function<void()> work) {
    return std::async(std::launch::async, std::move(work));
}

}  // namespace engine

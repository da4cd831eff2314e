/*
 * Runs the frames in a plain loop and the preparation on its own thread.
 */
#include <utility>

#include "platform/app/FrameDriver.h"

namespace engine {

int DriveFrames(const std::function<bool()>& frame, const std::function<void()>& waitForDisplay,
                const std::function<int()>& finish) {
    while (frame()) waitForDisplay();
    return finish();
}

std::future<void> PrepareBesideStart(std::function<void()> work) {
    // Destroying the returned future blocks until the work ends.
    return std::async(std::launch::async, std::move(work));
}

}  // namespace engine

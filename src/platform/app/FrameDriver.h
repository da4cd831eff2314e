#pragma once
#include <functional>
#include <future>

namespace engine {

// Runs frames until `frame` returns false, then `finish`, whose status it returns. On the
// desktop the frames run in a loop with `waitForDisplay` between them. In a browser they run on
// the page's animation frames, and the call never returns to its caller: the run lasts as long
// as the page, so everything the frames use must live on the heap.
int DriveFrames(const std::function<bool()>& frame, const std::function<void()>& waitForDisplay,
                const std::function<int()>& finish);

// Runs slow preparation (drawing the art) while the window starts: on a worker thread on the
// desktop; in a browser, which gives this build no threads, at once.
std::future<void> PrepareBesideStart(std::function<void()> work);

}  // namespace engine

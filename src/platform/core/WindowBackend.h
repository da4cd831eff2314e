#pragma once
#include <cstdint>

namespace engine {

// The window and its event queue. PollEvents writes what happened into engine::Input.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Returns false once the user asked to close the window.
    virtual bool PollEvents() = 0;
    virtual void ToggleFullscreen() = 0;
    virtual uint64_t TicksNs() const = 0;   // monotonic clock
    virtual void SleepNs(uint64_t ns) = 0;  // yield the CPU while waiting for the next frame
    virtual double DisplayRefreshHz() const = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>

namespace engine {

// How long to sleep after a frame that took less than one display refresh, so a loop without
// vsync waits for the display instead of spinning. With vsync, presenting already waited and
// little or nothing is left.
inline uint64_t SleepBeforeNextFrameNs(uint64_t frameStartNs, uint64_t nowNs, double refreshHz) {
    if (refreshHz <= 0 || nowNs < frameStartNs) return 0;
    const uint64_t period = uint64_t(1e9 / refreshHz);
    const uint64_t spent = nowNs - frameStartNs;
    return spent < period ? period - spent : 0;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The clocks on which animators count the time spent in their state. Each Update pass adds the
// frame's delta times a clock's speed to every clock, in one pass over a flat array, so an
// animator costs nothing per frame: it reads its clock when drawn. Animators that set out with the
// same time and speed in the same frame share a clock (a whole board laid out at once shares one),
// so a frame costs the distinct clocks, not the animators.
//
// A clock sums in single precision exactly as an animator adding delta x speed at every Update
// used to, frame by frame, so the frame an animation shows is the same to the last bit.
class AnimationClocks {
public:
    // A clock that reads `time` now and goes on at `speed` from the next Advance on, or from the
    // one after that when `skipNext` (its animator's turn in the running Update pass is over).
    int Acquire(float time, float speed, bool skipNext);
    void Release(int clock);
    // The clock's time; once its animator's turn in the running Update pass is over
    // (`turnPassed`), with that pass's `delta` added as the animator's own update would have.
    float Read(int clock, bool turnPassed, float delta) const {
        const size_t i = size_t(clock);
        float time = time_[i];
        if (turnPassed && !skips_[i]) time += delta * speed_[i];
        return time;
    }
    // The end of an Update pass of the given delta.
    void Advance(float delta);
    // Clocks in use (tests read it).
    size_t LiveCount() const { return live_; }

private:
    std::vector<float> time_, speed_;
    std::vector<int> users_;
    std::vector<std::uint8_t> skips_;
    // Clocks that leave out the next Advance, with the time they keep through it.
    struct Skip {
        int clock;
        float time;
    };
    std::vector<Skip> skipping_;
    // Acquired since the last Advance: where a clock to share is found.
    std::vector<int> fresh_;
    // Free slots, and those released since the last Advance (kept apart so that a skipping entry
    // never names a slot that has been handed out again).
    std::vector<int> free_, released_;
    size_t live_ = 0;
};

}  // namespace engine

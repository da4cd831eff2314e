#include "platform/core/AnimationClocks.h"

#include <algorithm>

#include "platform/core/ListRoom.h"

namespace engine {
namespace {
// How many of the clocks acquired last are looked at for one to share: animators that set out
// together come one after another.
constexpr size_t kShareLookBack = 4;
}  // namespace

int AnimationClocks::Acquire(float time, float speed, bool skipNext) {
    const size_t from = fresh_.size() > kShareLookBack ? fresh_.size() - kShareLookBack : 0;
    for (size_t k = fresh_.size(); k-- > from;) {
        const auto i = size_t(fresh_[k]);
        // Equal now and counting the same passes at the same speed, they stay equal.
        if (users_[i] > 0 && time_[i] == time && speed_[i] == speed &&
            bool(skips_[i]) == skipNext) {
            ++users_[i];
            return fresh_[k];
        }
    }
    int clock;
    if (!free_.empty()) {
        clock = free_.back();
        free_.pop_back();
    } else {
        clock = int(time_.size());
        time_.push_back(0);
        speed_.push_back(0);
        users_.push_back(0);
        skips_.push_back(0);
    }
    const auto i = size_t(clock);
    time_[i] = time;
    speed_[i] = speed;
    users_[i] = 1;
    skips_[i] = skipNext;
    if (skipNext) skipping_.push_back({clock, time});
    fresh_.push_back(clock);
    ++live_;
    return clock;
}

void AnimationClocks::Release(int clock) {
    if (--users_[size_t(clock)] > 0) return;
    released_.push_back(clock);
    --live_;
}

void AnimationClocks::Advance(float delta) {
    // Free slots are added to as well: one plain loop, and a slot's time is set when it is taken.
    for (size_t i = 0, n = time_.size(); i < n; ++i) time_[i] += delta * speed_[i];
    for (const Skip& s : skipping_) {
        time_[size_t(s.clock)] = s.time;
        skips_[size_t(s.clock)] = 0;
    }
    skipping_.clear();
    fresh_.clear();
    if (released_.empty()) return;
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
    // Unused slots at the end go, so that a board's worth of clocks is not kept after it.
    size_t n = time_.size();
    while (n > 0 && users_[n - 1] == 0) --n;
    if (n == time_.size()) return;
    std::erase_if(free_, [n](int clock) { return size_t(clock) >= n; });
    time_.resize(n);
    speed_.resize(n);
    users_.resize(n);
    skips_.resize(n);
    GiveBackRoom(time_);
    GiveBackRoom(speed_);
    GiveBackRoom(users_);
    GiveBackRoom(skips_);
    GiveBackRoom(skipping_);
    GiveBackRoom(fresh_);
    GiveBackRoom(free_);
}

}  // namespace engine

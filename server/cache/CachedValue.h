#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "storage/NoWait.h"

namespace server {

using CacheClock = std::chrono::steady_clock;

// A value computed from the database and kept in memory: until a write made through this
// process invalidates it, and at most `maxAge` after the read it came from began, which bounds
// how late writes made through other processes sharing the database show.
//
// A load that began before an invalidation is answered to its own caller but not kept, so no
// answer after a write through this process comes from a read made before it.
template <class T>
class CachedValue {
public:
    using Ptr = std::shared_ptr<const T>;

    // The kept value while it is fresh; else load(previous) makes a new one, where previous is
    // the value kept before (null for none), for loads that can reuse what did not change. One
    // load runs at a time; the others wait for it (or, inside a NoWaitScope, throw WouldWait).
    template <class Load>
    Ptr Get(CacheClock::duration maxAge, Load load) {
        if (Ptr fresh = Fresh(maxAge)) return fresh;
        std::unique_lock loadingLock(loading, std::defer_lock);
        if (NoWaitScope::Active()) {
            if (!loadingLock.try_lock()) throw WouldWait{};
        } else {
            loadingLock.lock();
        }
        Ptr previous;
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(mutex);
            if (value && CacheClock::now() - readAt < maxAge) return value;
            previous = value;
            seen = generation;
        }
        const CacheClock::time_point started = CacheClock::now();
        Ptr made = load(previous.get());
        std::lock_guard lock(mutex);
        if (generation == seen) {
            value = made;
            readAt = started;
        }
        return made;
    }

    // The kept value, fresh or not, without loading; null when none is kept.
    Ptr Peek() const {
        std::lock_guard lock(mutex);
        return value;
    }

    void Invalidate() {
        std::lock_guard lock(mutex);
        ++generation;
        value.reset();
    }

    // The kept value if it is fresh, without loading; null otherwise.
    Ptr Fresh(CacheClock::duration maxAge) const {
        std::lock_guard lock(mutex);
        if (value && CacheClock::now() - readAt < maxAge) return value;
        return nullptr;
    }

private:
    mutable std::mutex mutex;
    std::mutex loading;
    Ptr value;
    CacheClock::time_point readAt;
    std::uint64_t generation = 0;
};

}  // namespace server

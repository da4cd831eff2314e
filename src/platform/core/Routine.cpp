/*
 * Records in a suspended routine's slot what it waits for, for the scheduler to read. The
 * promise's slot must be set before the first wait, which the initial suspension leaves time for.
 */
#include "platform/core/Routine.h"

#include "platform/core/World.h"

namespace engine {

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World& w = World::Current();
    RoutineSlot* s = h.promise().slot;
    s->wait = WaitKind::Seconds;
    // An absolute time: 0.5 seconds begun at 10 ends at 10.5.
    s->resumeAt = w.time() + seconds;
    s->waitSeq = w.NextWaitSeq();
    w.OnRoutineWait(*s);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    World& w = World::Current();
    RoutineSlot* s = h.promise().slot;
    s->wait = WaitKind::NextFrame;
    s->waitFrame = w.frameCount();
    s->waitSeq = w.NextWaitSeq();
}

void SuspendUntil(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> condition) {
    World& w = World::Current();
    RoutineSlot* s = h.promise().slot;
    s->wait = WaitKind::Until;
    s->until = std::move(condition);
    s->waitSeq = w.NextWaitSeq();
}

}  // namespace engine

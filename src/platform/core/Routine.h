#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/SlotPool.h"

namespace engine {

class Component;
struct RoutineSlot;

// A routine owned by a component (a C++20 coroutine). It runs at once until its first wait and
// is resumed by the engine once per frame after its wait ends; it ends with its component.
class Routine {
public:
    struct promise_type {
        RoutineSlot* slot = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from the slot pool, like the components that own the routines.
        static void* operator new(std::size_t size) { return SlotPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            SlotPool::Free(frame, size);
        }
    };
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

enum class WaitKind { None, Seconds, NextFrame, Until };

// What a suspended routine waits for; the engine's scheduler owns it.
struct RoutineSlot final : SlotAllocated {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    double resumeAt = 0;          // scaled time, for Seconds
    long long waitFrame = 0;      // frame in which the wait began, for NextFrame
    std::function<bool()> until;  // for Until
    unsigned long long waitSeq = 0;
    bool timed = false;  // listed among the scheduler's timers
    WaitKind wait = WaitKind::None;
    bool alive = true;
    bool running = false;
};

// Waits the given seconds of scaled time (a time scale of 0 freezes it).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Records a wait on a condition in the routine's slot.
void SuspendUntil(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> condition);

// Waits until a condition holds, checked once per frame (for example an HTTP request's end:
// `co_await WaitUntil([&request] { return request->IsDone(); })`).
//
// g++ 12 destroys the temporaries of a co_await expression twice, so an awaiter and its
// condition must own nothing: capture by reference or plain values, never a shared_ptr or a
// string. The condition is copied into the routine's slot when the routine suspends.
template <class Condition>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference or plain values: the compiler destroys this twice");
    Condition condition;
    explicit WaitUntil(Condition c) : condition(c) {}
    bool await_ready() { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        SuspendUntil(h, std::function<bool()>(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

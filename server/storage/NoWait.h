#pragma once

namespace server {

// Thrown by a store read that would wait on the database, made where nothing may wait: a
// request tried from memory on an I/O thread, which then goes to a worker instead.
struct WouldWait {};

// Marks the calling thread, while it lives, as one that must not wait on the database.
class NoWaitScope {
public:
    NoWaitScope();
    ~NoWaitScope();
    NoWaitScope(const NoWaitScope&) = delete;
    NoWaitScope& operator=(const NoWaitScope&) = delete;

    static bool Active();

private:
    bool outer;
};

}  // namespace server

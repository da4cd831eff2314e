/*
 * Runs queued jobs on a fixed set of threads: Submit appends under the mutex and wakes one thread,
 * while each thread loops in Work, taking the oldest job first.
 */
#include "http/WorkerPool.h"

namespace server::http {

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Start(int count) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    ready.notify_one();
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    ready.notify_all();
    for (std::thread& t : threads) t.join();
    threads.clear();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [this] { return stopping || !jobs.empty(); });
            // The wait ends with an empty queue only when stopping, so jobs queued before Stop
            // still run.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Runs outside the lock, so that other threads can take jobs meanwhile.
        job();
    }
}

}  // namespace server::http

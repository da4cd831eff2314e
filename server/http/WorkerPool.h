#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server::http {

// Threads that run the handlers which may block (the database), so that a slow one holds up no
// connection but its own.
class WorkerPool {
public:
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Start(int threads);
    void Submit(std::function<void()> job);
    // Runs the jobs still queued, then joins the threads; safe to call twice.
    void Stop();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace server::http

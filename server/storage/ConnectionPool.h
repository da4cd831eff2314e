#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace server {

// Database connections shared by the serving threads: at most `limit` are open, an idle one is
// reused, and a thread that finds none free waits until one is returned or forgotten. The first
// connection opens at once, so a database that cannot be opened fails the server's start.
template <class Connection>
class ConnectionPool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;

    ConnectionPool(std::size_t limit, Open open) : limit_(limit), open_(std::move(open)) {
        idle_.push_back(open_());
        created_ = 1;
    }

    std::unique_ptr<Connection> Acquire() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!idle_.empty()) {
                auto connection = std::move(idle_.back());
                idle_.pop_back();
                return connection;
            }
            if (created_ < limit_) {
                ++created_;
                lock.unlock();
                try {
                    return open_();
                } catch (...) {
                    Forget();
                    throw;
                }
            }
            returned_.wait(lock);
        }
    }

    void Release(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(std::move(connection));
        }
        returned_.notify_one();
    }

    // A connection that was lost is not returned; its place may open a fresh one.
    void Forget() {
        {
            std::lock_guard lock(mutex_);
            --created_;
        }
        returned_.notify_one();
    }

private:
    const std::size_t limit_;
    const Open open_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t created_ = 0;
};

}  // namespace server

#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace server {

// Log lines from any thread, written out in batches by a thread of its own, so that the threads
// serving requests never wait on the log's output or on each other's writes: a line costs them
// a copy under a short lock. Lines come out whole and in the order they were written, within a
// fraction of a second.
class LineLog {
public:
    // Writes to the descriptor, which stays open (stderr).
    explicit LineLog(int fd);
    // Writes out what is left.
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    void Write(std::string_view line);

private:
    void Run();
    void WriteAll(const std::string& text) const;

    const int fd;
    std::mutex mutex;
    std::condition_variable ready;
    std::string pending;
    // Lines let go because the output could not keep up, reported with the next batch.
    std::size_t dropped = 0;
    bool stopping = false;
    std::thread writer;
};

}  // namespace server

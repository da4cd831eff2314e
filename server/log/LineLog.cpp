/*
 * Gathers lines in one pending string under a mutex and has a single thread write them to the
 * descriptor. Write wakes that thread only when a batch is full; otherwise the timed wait in Run
 * picks the text up. Run swaps the string out and writes it unlocked, so callers wait for a swap
 * and not for the output.
 */
#include "log/LineLog.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace server {
namespace {

// A batch goes out once this much waits, or after kFlushEvery.
constexpr std::size_t kBatchBytes = 64 * 1024;
constexpr auto kFlushEvery = std::chrono::milliseconds(100);
// Past this much unwritten (the output is blocked), new lines are dropped and counted rather
// than held without bound.
constexpr std::size_t kMaxPendingBytes = 8 * 1024 * 1024;

}  // namespace

// writer is the last member declared, so the mutex and the strings exist before Run starts to use
// them.
LineLog::LineLog(int fd) : fd(fd), writer([this] { Run(); }) {}

LineLog::~LineLog() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    ready.notify_one();
    writer.join();
}

void LineLog::Write(std::string_view line) {
    bool full = false;
    {
        std::lock_guard lock(mutex);
        if (pending.size() + line.size() >= kMaxPendingBytes) {
            ++dropped;
            return;
        }
        pending.append(line);
        pending += '\n';
        full = pending.size() >= kBatchBytes;
    }
    if (full) ready.notify_one();
}

void LineLog::Run() {
    std::string batch;
    std::unique_lock lock(mutex);
    for (;;) {
        // Returns after kFlushEvery even if the predicate is still false, which is how a few short
        // lines get out. An empty batch then writes nothing.
        ready.wait_for(lock, kFlushEvery,
                       [this] { return stopping || pending.size() >= kBatchBytes; });
        batch.swap(pending);
        const std::size_t lost = dropped;
        dropped = 0;
        const bool last = stopping;
        lock.unlock();
        if (lost > 0) {
            batch += std::to_string(lost) + " log lines dropped: the log could not keep up\n";
        }
        WriteAll(batch);
        batch.clear();
        lock.lock();
        // last was read before the unlock, so lines added during the write leave pending non-empty
        // and get another round.
        if (last && pending.empty()) return;
    }
}

void LineLog::WriteAll(const std::string& text) const {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so done advances by what it took. An error other
        // than EINTR gives up the rest of the batch.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

}  // namespace server

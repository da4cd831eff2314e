#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "http/Connection.h"
#include "http/ServerCore.h"

namespace server::http {

// One thread's epoll loop: accepts from the shared listening socket, reads requests, answers
// them (handing blocking routes to the workers) and enforces the deadlines of its connections.
class IoLoop {
public:
    explicit IoLoop(ServerCore& core);
    ~IoLoop();
    IoLoop(const IoLoop&) = delete;
    IoLoop& operator=(const IoLoop&) = delete;

    bool Ready() const { return epoll >= 0 && wake >= 0; }
    // The loop itself, on its own thread; returns once the server stops.
    void Run();
    // From any thread: the server is stopping, or an answer is waiting.
    void Wake();
    // From a worker: the answer to the request of connection `id`.
    void Complete(std::uint64_t id, Request request, Response response);

private:
    struct Completion {
        std::uint64_t id;
        Request request;
        Response response;
    };

    void Accept(Clock::time_point now);
    bool EvictLongestWaiting();
    void OnEvent(Connection& c, std::uint32_t events, Clock::time_point now);
    void Read(Connection& c, Clock::time_point now);
    void Service(Connection& c, Clock::time_point now);
    bool TakeRequest(Connection& c, Clock::time_point now);
    void Dispatch(Connection& c, Request request, Clock::time_point now);
    void Respond(Connection& c, const Request& request, const Response& response,
                 Clock::time_point now);
    bool Flush(Connection& c, Clock::time_point now);
    void Linger(Connection& c, Clock::time_point now);
    void Close(Connection& c);
    void SetInterest(Connection& c, std::uint32_t events);
    void TakeCompletions(Clock::time_point now);
    void Sweep(Clock::time_point now);
    void BeginDrain(Clock::time_point now);
    void ListenFor(bool accepting);
    void RemoveClosed();

    ServerCore& core;
    int epoll = -1;
    int wake = -1;
    std::uint64_t nextId = 2;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    bool listening = false;
    bool draining = false;
    bool anyClosed = false;
    Clock::time_point acceptPausedUntil;
    Clock::time_point drainDeadline;
    Clock::time_point nextSweep;

    std::mutex completionMutex;
    std::vector<Completion> completions;
};

}  // namespace server::http

#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "http/Message.h"
#include "http/RequestParser.h"

namespace server::http {

using Clock = std::chrono::steady_clock;

// One client connection, touched only by the I/O loop that accepted it.
struct Connection {
    enum class State {
        // Waiting for (the rest of) a request.
        Reading,
        // A worker has the request; the connection reads nothing until the answer is out.
        Handling,
        // The answer is going out.
        Writing,
        // The answer is out and the write side shut; what the client still sends is read and
        // dropped, so that a close with unread bytes cannot reset the answer away.
        Lingering,
        Closed,
    };

    int fd = -1;
    std::uint64_t id = 0;
    std::string peer;
    State state = State::Reading;
    // Received and not yet taken as requests: a partial request, or pipelined ones.
    std::string in;
    std::string out;
    std::size_t sent = 0;
    // The epoll events asked for now.
    std::uint32_t interest = 0;

    // The request being read: its head once complete.
    Request request;
    Head head;
    bool headDone = false;
    bool continueSent = false;
    // The client has shut its sending side: the requests already in are still answered.
    bool peerDone = false;
    bool keepAlive = true;

    // When the connection began to wait for this request, and when its first byte came.
    Clock::time_point waitingSince;
    Clock::time_point requestStarted;
    // When the request was handed on, for the log; and when the answer or lingering began.
    Clock::time_point dispatched;
    Clock::time_point phaseStarted;
};

}  // namespace server::http

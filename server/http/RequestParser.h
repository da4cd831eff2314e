#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "http/Message.h"

namespace server::http {

// What the server reads of one request before it refuses it.
struct Limits {
    std::size_t maxTargetBytes = 2048;
    // The request line and every header line together.
    std::size_t maxHeadBytes = 8192;
    std::size_t maxHeaderCount = 64;
    std::size_t maxBodyBytes = 16 * 1024;
};

// What the bytes received so far hold of a request's head.
struct Head {
    enum class State { Incomplete, Complete, Refused };
    State state = State::Incomplete;
    // Bytes of the head, its closing empty line included; the body follows them.
    std::size_t length = 0;
    std::size_t bodyLength = 0;
    bool keepAlive = true;
    // The client waits for "100 Continue" before it sends the body.
    bool expectContinue = false;
    // The answer to a refused head; the connection closes after it, since what follows the
    // head cannot be trusted to be the next request.
    int status = 0;
    std::string reason;
};

// Parses the head at the start of `received` (a request line, header lines, an empty line;
// lines end in CRLF or LF) into `request`. Incomplete while the empty line has not arrived and
// no limit is passed yet, so the caller waits for more bytes.
Head ParseHead(std::string_view received, const Limits& limits, Request& request);

}  // namespace server::http

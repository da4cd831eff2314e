/*
 * Sends raw bytes over a loopback TCP connection and cuts what comes back into HTTP answers. Fill
 * is the one place that reads the socket, and it appends to a shared buffer. Read takes whole
 * answers off the front of that buffer and leaves the rest for the next call, so pipelined answers
 * are not lost.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace server::testing {

RawClient::RawClient(int port) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // After a failed connect fd is -1, which makes Send and Fill return false instead of touching
    // a socket.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        fd = -1;
    }
}

RawClient::~RawClient() {
    if (fd >= 0) close(fd);
}

// MSG_NOSIGNAL turns a write to a closed connection into a false result; otherwise SIGPIPE would
// end the test program. A partly sent request also counts as failed.
bool RawClient::Send(const std::string& bytes) {
    return fd >= 0 &&
           send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawClient::ShutdownSending() {
    if (fd >= 0) shutdown(fd, SHUT_WR);
}

// Reads what arrives until `until`; false once the connection has ended or the time is up.
bool RawClient::Fill(std::chrono::steady_clock::time_point until) {
    if (fd < 0 || ended) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    // A negative timeout would make poll wait without end.
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative result an error; both end the connection for good.
    if (n <= 0) {
        ended = true;
        return false;
    }
    received.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::vector<RawClient::Answer> RawClient::Read(std::size_t count, std::chrono::milliseconds wait) {
    // One deadline covers all the answers together, not each of them.
    const auto until = std::chrono::steady_clock::now() + wait;
    std::vector<Answer> answers;
    while (answers.size() < count) {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            const std::string head = received.substr(0, headEnd);
            // An answer without the field, such as a 304, is taken to have no body.
            std::size_t length = 0;
            const std::size_t field = head.find("Content-Length: ");
            if (field != std::string::npos)
                length = std::strtoul(head.c_str() + field + 16, nullptr, 10);
            // If part of the body is still on its way, nothing is removed and Fill gets more.
            if (received.size() >= headEnd + 4 + length) {
                Answer answer;
                // In "HTTP/1.1 200 OK" the status starts at index 9.
                answer.status = head.size() > 12 ? std::atoi(head.c_str() + 9) : 0;
                answer.body = received.substr(headEnd + 4, length);
                received.erase(0, headEnd + 4 + length);
                // "100 Continue" is no answer of its own.
                if (answer.status != 100) answers.push_back(std::move(answer));
                continue;
            }
        }
        if (!Fill(until)) break;
    }
    return answers;
}

bool RawClient::ClosedByServer(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    // Whatever arrives before the close stays in the buffer. Running out of time leaves `ended`
    // false.
    while (Fill(until)) {
    }
    return ended;
}

int RawStatus(int port, const std::string& request) {
    RawClient client(port);
    if (!client.Send(request)) return 0;
    auto answers = client.Read(1);
    return answers.empty() ? 0 : answers[0].status;
}

}  // namespace server::testing

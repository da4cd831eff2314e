#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace server::testing {

// A plain TCP connection to 127.0.0.1, for requests that no HTTP client library would send:
// pipelined, trickled, half-closed, or malformed.
class RawClient {
public:
    struct Answer {
        int status = 0;
        std::string body;
    };

    explicit RawClient(int port);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd >= 0; }
    bool Send(const std::string& bytes);
    // No more requests: shuts the sending side.
    void ShutdownSending();
    // The next `count` answers (fewer if the connection ends or `wait` passes first).
    std::vector<Answer> Read(std::size_t count,
                             std::chrono::milliseconds wait = std::chrono::seconds(10));
    // True once the server has closed the connection, within `wait`.
    bool ClosedByServer(std::chrono::milliseconds wait);

private:
    bool Fill(std::chrono::steady_clock::time_point until);

    int fd = -1;
    std::string received;
    bool ended = false;
};

// The status of the answer to one request sent in one write (0 for none).
int RawStatus(int port, const std::string& request);

}  // namespace server::testing

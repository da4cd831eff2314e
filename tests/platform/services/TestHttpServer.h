/*
 * Listens on a loopback port, records the requests it can read in full, and either answers each
 * with the same status and body or holds the connection open unanswered. The constructor binds the
 * port and then starts the serving thread, which reads, records and answers on one connection
 * before it accepts the next. That thread and the test share the list of requests, under a mutex,
 * and an atomic stop flag. The destructor raises the flag and joins the thread.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server for client tests on 127.0.0.1 at an ephemeral port. It serves on one thread
// and stops by itself after a fixed lifetime and connection count, so a broken test cannot hang.
class TestHttpServer {
public:
    // Answer closes each connection after its answer; KeepAlive serves further requests on it.
    enum class Behaviour { Answer, KeepAlive, NeverAnswer };

    struct Received {
        std::string method;
        std::string target;
        // Empty when the request has no such header; otherwise the value in the case the client
        // sent.
        std::string contentType;
        std::string body;
        int connection = 0;  // 1 for the first connection accepted, and so on
    };

    TestHttpServer(int status, std::string answer, Behaviour behaviour = Behaviour::Answer)
        : status(status), answer(std::move(answer)), behaviour(behaviour) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 16);
        // Binding to port 0 lets the system pick a free port; getsockname reads back which one it
        // was.
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~TestHttpServer() {
        // Set before the join: the loops of the thread look at the flag between short polls, so
        // the join need not wait for the lifetime to end. The listener is closed last because the
        // thread polls it.
        stop = true;
        thread.join();
        close(listener);
    }

    std::string Url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(port) + target;
    }

    std::vector<Received> Requests() const {
        std::lock_guard lock(mutex);
        return received;
    }

    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

private:
    static constexpr auto kLifetime = std::chrono::seconds(30);
    static constexpr auto kPerConnection = std::chrono::seconds(5);
    static constexpr int kMaxConnections = 64;
    static constexpr int kPollMs = 20;

    void Serve() {
        const auto end = std::chrono::steady_clock::now() + kLifetime;
        std::vector<int> held;
        // Only an accepted connection counts towards the limit; a poll that times out just goes
        // round again.
        for (int served = 0;
             !stop && served < kMaxConnections && std::chrono::steady_clock::now() < end;) {
            pollfd p{listener, POLLIN, 0};
            if (poll(&p, 1, kPollMs) <= 0) continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            const int connection = ++served;
            bool holding = false;
            // Ends when Read fails, as it does once the client closes or sends no full request for
            // 5 seconds. Until then no other connection is accepted.
            for (;;) {
                Received request;
                if (!Read(client, request)) break;
                request.connection = connection;
                {
                    // Recorded before the answer goes out, so a client that has its answer finds
                    // the request in Requests().
                    std::lock_guard lock(mutex);
                    received.push_back(request);
                }
                if (behaviour == Behaviour::NeverAnswer) {
                    holding = true;
                    break;
                }
                Respond(client);
                if (behaviour == Behaviour::Answer) break;
            }
            if (holding)
                held.push_back(client);
            else
                close(client);
        }
        // Lingers until the owner stops it, so held connections stay open as long as a test needs.
        while (!stop && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        for (int fd : held) close(fd);
    }

    void Respond(int client) const {
        const std::string response =
            "HTTP/1.1 " + std::to_string(status) +
            " Test\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
            std::to_string(answer.size()) +
            (behaviour == Behaviour::KeepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") +
            answer;
        // With MSG_NOSIGNAL a client that has already gone gives an error here instead of a
        // SIGPIPE that would end the test process.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    // Gathers bytes until the headers and Content-Length bytes of body are in. Bytes past the body
    // are dropped with the buffer, so a client on a kept connection must wait for its answer
    // before it sends more.
    bool Read(int client, Received& out) {
        const auto end = std::chrono::steady_clock::now() + kPerConnection;
        std::string data;
        size_t headerEnd = std::string::npos;
        size_t bodyLength = 0;
        while (!stop && std::chrono::steady_clock::now() < end) {
            // The 4 is the blank line's "\r\n\r\n": with headerEnd 60 and a body of 5, 69 bytes
            // are needed.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, kPollMs) <= 0) continue;
            char chunk[4096];
            const ssize_t n = recv(client, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            data.append(chunk, size_t(n));
            // Searches all the data so far, as the blank line may be split between two chunks.
            if (headerEnd == std::string::npos &&
                (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                bodyLength = std::stoul(Header(data.substr(0, headerEnd), "content-length", "0"));
        }
        if (headerEnd == std::string::npos || data.size() < headerEnd + 4 + bodyLength)
            return false;
        const std::string head = data.substr(0, headerEnd);
        const size_t space = head.find(' ');
        out.method = head.substr(0, space);
        // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is 6 - 3 - 1 = 2
        // characters from 4.
        out.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
        out.contentType = Header(head, "content-type", "");
        out.body = data.substr(headerEnd + 4, bodyLength);
        return true;
    }

    // The name must be given in lower case, since only the head is lowered for the search. The
    // leading line break keeps it from matching inside another header's name.
    static std::string Header(const std::string& head, const std::string& name,
                              const std::string& def) {
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        const size_t at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return def;
        // The 3 covers "\r\n" before the name and the colon after it.
        size_t from = at + name.size() + 3;
        while (from < head.size() && head[from] == ' ') ++from;
        return head.substr(from, head.find("\r\n", from) - from);
    }

    const int status;
    const std::string answer;
    const Behaviour behaviour;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop = false;
    mutable std::mutex mutex;
    std::vector<Received> received;
    std::thread thread;
};

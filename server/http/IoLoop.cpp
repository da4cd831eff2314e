#include "http/IoLoop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

#include "http/ResponseText.h"

namespace server::http {
namespace {

constexpr std::uint64_t kListenerTag = 0;
constexpr std::uint64_t kWakeTag = 1;
constexpr int kEventsPerWait = 256;
// Deadlines are checked this often; they may be passed by as much.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
// Connections taken from the listening socket per wake, so that one loop cannot take them all.
constexpr int kAcceptsPerWake = 64;
// Out of file descriptors, accepting pauses this long rather than spinning on the listener.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// How long a closing connection keeps reading what its client still sends.
constexpr auto kLingerTime = std::chrono::seconds(2);
// How long a stopping server lets the requests in flight finish.
constexpr auto kDrainTime = std::chrono::seconds(5);
// Bytes read from one connection per readable event.
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::size_t kReadsPerEvent = 4;
constexpr const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

// "127.0.0.1", "2001:db8::1"; an IPv4 client of an IPv6 socket shows as its IPv4 address.
std::string PeerText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
        } else {
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        }
    }
    return text;
}

// A handler's answer (a Response, or an optional one from a quick handler); a handler that
// throws is answered 500.
template <class Answer, class Function>
Answer SafeCall(const Function& handler, const Request& request) {
    try {
        return handler(request);
    } catch (const std::exception& e) {
        Response response = TextResponse(500, "internal error");
        response.failure = e.what();
        return response;
    }
}

}  // namespace

IoLoop::IoLoop(ServerCore& core) : core(core) {
    epoll = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll < 0 || wake < 0) return;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kWakeTag;
    epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
    ListenFor(true);
}

IoLoop::~IoLoop() {
    for (auto& [id, c] : connections) {
        if (c->fd >= 0) close(c->fd);
    }
    if (wake >= 0) close(wake);
    if (epoll >= 0) close(epoll);
}

void IoLoop::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

void IoLoop::Complete(std::uint64_t id, Request request, Response response) {
    bool first = false;
    {
        std::lock_guard lock(completionMutex);
        first = completions.empty();
        completions.push_back({id, std::move(request), std::move(response)});
    }
    // One wake covers every answer queued before the loop takes them.
    if (first) Wake();
}

void IoLoop::ListenFor(bool accepting) {
    if (accepting == listening) return;
    if (accepting) {
        // Exclusive: a new connection wakes one loop, not all of them.
        epoll_event event{};
        event.events = EPOLLIN | EPOLLEXCLUSIVE;
        event.data.u64 = kListenerTag;
        listening = epoll_ctl(epoll, EPOLL_CTL_ADD, core.listener, &event) == 0;
    } else {
        epoll_ctl(epoll, EPOLL_CTL_DEL, core.listener, nullptr);
        listening = false;
    }
}

void IoLoop::Run() {
    epoll_event events[kEventsPerWait];
    for (;;) {
        int timeout = -1;
        if (!connections.empty() || draining || !listening) {
            timeout = static_cast<int>(kSweepInterval.count());
        }
        const int count = epoll_wait(epoll, events, kEventsPerWait, timeout);
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < count; ++i) {
            const std::uint64_t tag = events[i].data.u64;
            if (tag == kListenerTag) {
                Accept(now);
            } else if (tag == kWakeTag) {
                std::uint64_t ignored;
                [[maybe_unused]] const ssize_t got = read(wake, &ignored, sizeof ignored);
                TakeCompletions(now);
            } else if (auto found = connections.find(tag); found != connections.end()) {
                OnEvent(*found->second, events[i].events, now);
            }
        }
        if (core.stopping.load() && !draining) BeginDrain(now);
        if (now >= nextSweep) {
            Sweep(now);
            nextSweep = now + kSweepInterval;
        }
        RemoveClosed();
        if (draining && (connections.empty() || now >= drainDeadline)) break;
    }
    for (auto& [id, c] : connections) Close(*c);
    RemoveClosed();
}

void IoLoop::Accept(Clock::time_point now) {
    for (int i = 0; i < kAcceptsPerWake; ++i) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = accept4(core.listener, reinterpret_cast<sockaddr*>(&address), &length,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: make room if a waiting connection can go, else stop
                // listening for a moment instead of waking on the same connection again.
                if (EvictLongestWaiting()) continue;
                ListenFor(false);
                acceptPausedUntil = now + kAcceptPause;
            }
            return;
        }
        if (core.connections.load() >= core.config.maxConnections && !EvictLongestWaiting()) {
            close(fd);
            continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->id = nextId++;
        c->peer = PeerText(address);
        c->waitingSince = now;
        ++core.connections;
        Connection& added = *c;
        connections.emplace(added.id, std::move(c));
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = added.id;
        if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
            Close(added);
            continue;
        }
        added.interest = EPOLLIN;
    }
}

// At the connection limit the connection that has waited longest for a request goes, so that
// idle and slow clients cannot keep new ones out.
bool IoLoop::EvictLongestWaiting() {
    Connection* longest = nullptr;
    for (auto& [id, c] : connections) {
        if (c->state != Connection::State::Reading && c->state != Connection::State::Lingering) {
            continue;
        }
        if (!longest || c->waitingSince < longest->waitingSince) longest = c.get();
    }
    if (!longest) return false;
    Close(*longest);
    return true;
}

void IoLoop::OnEvent(Connection& c, std::uint32_t events, Clock::time_point now) {
    if (c.state == Connection::State::Closed) return;
    if (events & (EPOLLERR | EPOLLHUP)) {
        Close(c);
        return;
    }
    if (events & EPOLLIN) Read(c, now);
    Service(c, now);
}

void IoLoop::Read(Connection& c, Clock::time_point now) {
    char buffer[kReadChunk];
    for (std::size_t reads = 0; reads < kReadsPerEvent; ++reads) {
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (c.state == Connection::State::Lingering) continue;
            if (c.in.empty() && !c.headDone) c.requestStarted = now;
            c.in.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // The client has closed, or the connection broke. Requests already read are answered.
        if (n < 0 || c.state == Connection::State::Lingering) {
            Close(c);
            return;
        }
        c.peerDone = true;
        SetInterest(c, c.interest & ~EPOLLIN);
        return;
    }
}

// Drives the connection as far as it goes without waiting: requests taken from what was read,
// answers written, the next pipelined request taken once an answer is out.
void IoLoop::Service(Connection& c, Clock::time_point now) {
    for (;;) {
        switch (c.state) {
            case Connection::State::Reading:
                if (!TakeRequest(c, now)) return;
                break;
            case Connection::State::Writing:
                if (!Flush(c, now)) return;
                break;
            default:
                return;
        }
    }
}

bool IoLoop::TakeRequest(Connection& c, Clock::time_point now) {
    if (c.in.empty()) {
        if (c.peerDone || draining) Close(c);
        return false;
    }
    if (!c.headDone) {
        c.head = ParseHead(c.in, core.config.limits, c.request);
        if (c.head.state == Head::State::Refused) {
            c.in.clear();
            c.keepAlive = false;
            c.dispatched = now;
            Respond(c, c.request, TextResponse(c.head.status, c.head.reason), now);
            return true;
        }
        if (c.head.state == Head::State::Incomplete) {
            if (c.peerDone) Close(c);
            return false;
        }
        c.headDone = true;
    }
    if (c.in.size() < c.head.length + c.head.bodyLength) {
        if (c.peerDone) {
            Close(c);
        } else if (c.head.expectContinue && !c.continueSent) {
            // Tiny and first on the wire: if it does not fit the socket at once, the client
            // sends its body after its own wait anyway.
            [[maybe_unused]] const ssize_t n =
                send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
            c.continueSent = true;
        }
        return false;
    }
    Request request = std::move(c.request);
    c.request = Request();
    request.body.assign(c.in, c.head.length, c.head.bodyLength);
    c.in.erase(0, c.head.length + c.head.bodyLength);
    request.peer = c.peer;
    c.keepAlive = c.head.keepAlive && !draining;
    c.headDone = false;
    c.continueSent = false;
    if (!c.in.empty()) c.requestStarted = now;
    Dispatch(c, std::move(request), now);
    return true;
}

void IoLoop::Dispatch(Connection& c, Request request, Clock::time_point now) {
    c.dispatched = now;
    const Route* route = core.router.Find(request.path);
    if (!route) {
        Respond(c, request, TextResponse(404, "no such endpoint"), now);
        return;
    }
    if (route->runsOn == RunsOn::IoThread) {
        Respond(c, request, SafeCall<Response>(route->handler, request), now);
        return;
    }
    if (route->quick) {
        if (auto answer = SafeCall<std::optional<Response>>(route->quick, request)) {
            Respond(c, request, *answer, now);
            return;
        }
    }
    c.state = Connection::State::Handling;
    SetInterest(c, 0);
    core.workers.Submit([this, id = c.id, route, request = std::move(request)]() mutable {
        Response response = SafeCall<Response>(route->handler, request);
        Complete(id, std::move(request), std::move(response));
    });
}

void IoLoop::Respond(Connection& c, const Request& request, const Response& response,
                     Clock::time_point now) {
    if (draining) c.keepAlive = false;
    AppendResponse(response, c.keepAlive, request.method != "HEAD", c.out);
    if (core.log) {
        core.log(request, response,
                 std::chrono::duration<double, std::milli>(Clock::now() - c.dispatched).count());
    }
    c.state = Connection::State::Writing;
    c.phaseStarted = now;
}

// Writes what the socket takes; true once the answer is out and the connection has moved on.
bool IoLoop::Flush(Connection& c, Clock::time_point now) {
    while (c.sent < c.out.size()) {
        const ssize_t n = send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            SetInterest(c, EPOLLOUT);
            return false;
        } else {
            Close(c);
            return false;
        }
    }
    c.out.clear();
    c.sent = 0;
    if (!c.keepAlive) {
        Linger(c, now);
        return false;
    }
    c.state = Connection::State::Reading;
    c.waitingSince = now;
    SetInterest(c, c.peerDone ? 0u : std::uint32_t{EPOLLIN});
    return true;
}

void IoLoop::Linger(Connection& c, Clock::time_point now) {
    // A stopping server does not wait on clients; its answers went out whole.
    if (c.peerDone || draining) {
        Close(c);
        return;
    }
    shutdown(c.fd, SHUT_WR);
    c.in.clear();
    c.state = Connection::State::Lingering;
    c.phaseStarted = now;
    SetInterest(c, EPOLLIN);
}

void IoLoop::Close(Connection& c) {
    if (c.state == Connection::State::Closed) return;
    c.state = Connection::State::Closed;
    close(c.fd);
    c.fd = -1;
    --core.connections;
    anyClosed = true;
}

void IoLoop::SetInterest(Connection& c, std::uint32_t events) {
    if (c.interest == events || c.fd < 0) return;
    epoll_event event{};
    event.events = events;
    event.data.u64 = c.id;
    epoll_ctl(epoll, EPOLL_CTL_MOD, c.fd, &event);
    c.interest = events;
}

void IoLoop::TakeCompletions(Clock::time_point now) {
    std::vector<Completion> taken;
    {
        std::lock_guard lock(completionMutex);
        taken.swap(completions);
    }
    for (Completion& done : taken) {
        auto found = connections.find(done.id);
        // The client may have gone while its request was handled.
        if (found == connections.end() || found->second->state != Connection::State::Handling) {
            continue;
        }
        Connection& c = *found->second;
        Respond(c, done.request, done.response, now);
        Service(c, now);
    }
}

void IoLoop::Sweep(Clock::time_point now) {
    if (!listening && !draining && now >= acceptPausedUntil) ListenFor(true);
    const Timeouts& limits = core.config.timeouts;
    for (auto& [id, entry] : connections) {
        Connection& c = *entry;
        switch (c.state) {
            case Connection::State::Reading:
                if (c.in.empty() && !c.headDone) {
                    if (now - c.waitingSince >= limits.idle) Close(c);
                } else if (now - c.requestStarted >= limits.request) {
                    c.in.clear();
                    c.headDone = false;
                    c.keepAlive = false;
                    c.dispatched = now;
                    Respond(c, c.request, TextResponse(408, "the request took too long to arrive"),
                            now);
                    Service(c, now);
                }
                break;
            case Connection::State::Writing:
                if (now - c.phaseStarted >= limits.write) Close(c);
                break;
            case Connection::State::Lingering:
                if (now - c.phaseStarted >= kLingerTime) Close(c);
                break;
            default:
                break;
        }
    }
}

void IoLoop::BeginDrain(Clock::time_point now) {
    draining = true;
    drainDeadline = now + kDrainTime;
    ListenFor(false);
    // Connections between requests go now; those with a request in flight finish it first.
    for (auto& [id, c] : connections) {
        if (c->state == Connection::State::Reading || c->state == Connection::State::Lingering) {
            Close(*c);
        }
    }
}

void IoLoop::RemoveClosed() {
    if (!anyClosed) return;
    anyClosed = false;
    std::erase_if(connections, [](const auto& entry) {
        return entry.second->state == Connection::State::Closed;
    });
}

}  // namespace server::http

// krumbel-server: the game's HTTP server on its own.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Server.h"

namespace {

// The port and database defaults quoted here are set in main, so the two must change together;
// main leaves the host and base at the values ServerOptions starts with.
const char kHelp[] =
    "Usage: krumbel-server [--listen HOST] [--port N] [--base PATH] [--db URL]\n"
    "\n"
    "Serves the Krumbel game's endpoints (boards, scores, rankings, ratings) over HTTP.\n"
    "\n"
    "  --listen HOST  address to listen on (default 127.0.0.1; put TLS in front of\n"
    "                 anything that is not loopback, see docs/server.md)\n"
    "  --port N       TCP port, 0 for a free one (default 8080)\n"
    "  --base PATH    folder the endpoint files live under (default /krumbel/)\n"
    "  --db URL       sqlite:PATH (default sqlite:krumbel-server.db, one file in WAL\n"
    "                 mode) or postgresql://USER@HOST:PORT/DATABASE\n"
    "  --help         this text\n"
    "\n"
    "When ready it prints one line, \"listening on http://HOST:PORT/BASE\". One log line per\n"
    "request goes to stderr. SIGTERM or SIGINT stops it after the requests in flight.\n";

// The whole text must be a number: "80x" stops at the x and fails, as does empty text. A number
// too big for long is clamped by strtol and so fails the range test. port is written only on
// success.
bool ParsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

}  // namespace

// Exits with 2 for a bad command line, 1 when the server cannot start and 0 after help or a normal
// stop.
int main(int argc, char** argv) {
    server::ServerOptions options;
    options.port = 8080;
    options.db = "sqlite:krumbel-server.db";
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "krumbel-server: %s needs a value (see --help)\n", argv[i]);
            return 2;
        }
        // Moves past the value, so the loop's own step reaches the next flag; the unknown-option
        // message therefore looks back to argv[i - 1].
        const char* value = argv[++i];
        if (flag == "--listen") {
            options.host = value;
        } else if (flag == "--port") {
            if (!ParsePort(value, options.port)) {
                std::fprintf(stderr, "krumbel-server: --port must be 0 to 65535\n");
                return 2;
            }
        } else if (flag == "--base") {
            options.base = value;
        } else if (flag == "--db") {
            options.db = value;
        } else {
            std::fprintf(stderr, "krumbel-server: unknown option %s (see --help)\n", argv[i - 1]);
            return 2;
        }
    }

    // The signals are taken by sigwait below; blocking them first keeps every serving thread
    // from receiving them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits the mask of the thread that creates it, so this must come before the
    // server starts.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    server::Server server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "krumbel-server: %s\n", error.c_str());
        return 1;
    }
    // Printed only after Start succeeds, since with port 0 the real port is not known earlier.
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a program waiting for this line might not
    // see it.
    std::fflush(stdout);

    int received = 0;
    // Holds the main thread here until SIGTERM or SIGINT arrives; Stop then runs as ordinary code,
    // free of the limits on signal handlers.
    sigwait(&stopSignals, &received);
    std::fprintf(stderr, "krumbel-server: stopping on %s\n", strsignal(received));
    server.Stop();
    return 0;
}

// krumbel-server: the game's HTTP server on its own.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Server.h"

namespace {

// The defaults quoted here for --port and --db are set in main, so a change there needs one here
// too.
const char kHelp[] =
    "Usage: krumbel-server [--listen HOST] [--port N] [--base PATH] [--db URL]\n"
    "                      [--limit KIND=N]... [--no-limits] [--trust-proxy ADDRESS]...\n"
    "                      [--par-times] [--web DIR]\n"
    "\n"
    "Serves the Krumbel game's endpoints (boards, scores, rankings, ratings) over HTTP,\n"
    "and at the base path a web site of the rankings and the players' levels.\n"
    "\n"
    "  --listen HOST  address to listen on (default 127.0.0.1; put TLS in front of\n"
    "                 anything that is not loopback, see docs/server.md)\n"
    "  --port N       TCP port, 0 for a free one (default 8080)\n"
    "  --base PATH    folder the endpoint files live under (default /krumbel/)\n"
    "  --db URL       sqlite:PATH (default sqlite:krumbel-server.db, one file in WAL\n"
    "                 mode) or postgresql://USER@HOST:PORT/DATABASE\n"
    "  --limit KIND=N writes one client address may make per hour, 0 for no limit;\n"
    "                 KIND is ratings (default 10), completions (30), boards (new\n"
    "                 boards, 10) or scores (scores and star totals, 300). Over it a\n"
    "                 write is answered 429 with Retry-After\n"
    "  --no-limits    no write limits (a server only you use)\n"
    "  --trust-proxy ADDRESS\n"
    "                 a reverse proxy (nginx) whose X-Real-IP header names the client,\n"
    "                 for the limits; give it once per proxy, e.g. 127.0.0.1\n"
    "  --par-times    nine rivals on every classic level, from its recorded solution's\n"
    "                 time to four times it, so that a player alone on the server\n"
    "                 earns stars by speed (the game's embedded server has them)\n"
    "  --web DIR      serve the game's web build (build-web/play, made by\n"
    "                 scripts/web.sh) at PATH/play/, compressed and cached\n"
    "  --help         this text\n"
    "\n"
    "When ready it prints one line, \"listening on http://HOST:PORT/BASE\". One log line per\n"
    "request goes to stderr. SIGTERM or SIGINT stops it after the requests in flight.\n";

// Accepts a whole number from 0 to max, which must fit an int, and leaves number untouched on
// failure.
bool ParseNumber(const char* text, long max, int& number) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // end has to reach the terminator, so "80x" fails. Empty text needs its own test, because
    // strtol then leaves end at the start, which already is the terminator. A number too large for
    // a long comes back as LONG_MAX and fails the test against max.
    if (*text == '\0' || *end != '\0' || value < 0 || value > max) return false;
    number = static_cast<int>(value);
    return true;
}

// "ratings=20" into the limit it names.
bool ParseLimit(const std::string& text, server::WriteLimits& limits) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    // For "ratings=20" equals is 7, so the kind is the first seven characters and the number
    // starts at index 8.
    const std::string kind = text.substr(0, equals);
    int* limit = kind == "ratings"       ? &limits.ratings
                 : kind == "completions" ? &limits.completions
                 : kind == "boards"      ? &limits.newBoards
                 : kind == "scores"      ? &limits.scores
                                         : nullptr;
    // An unknown kind leaves limit null and fails before anything is parsed. "ratings=" hands
    // ParseNumber an empty text, which it refuses.
    return limit && ParseNumber(text.c_str() + equals + 1, 1'000'000'000, *limit);
}

// Each connection is an open file; the soft limit (often 1024) goes up to what is allowed.
void RaiseOpenFileLimit() {
    rlimit files{};
    // A process may raise its own soft limit as far as the hard one without privileges. If either
    // call fails the server simply runs with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

}  // namespace

// Reads the options, blocks the stop signals, starts the server and then sleeps until a signal
// arrives. The exit status is 0 after --help or a normal stop, 1 when the server cannot start and
// 2 for a bad command line.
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
        if (flag == "--no-limits") {
            // Replaces the whole set of limits, so the order of options counts: a --limit given
            // later sets its own kind again, while one given earlier is lost.
            options.limits = server::WriteLimits::None();
            continue;
        }
        if (flag == "--par-times") {
            options.parTimes = true;
            continue;
        }
        // The options without a value have been dealt with above, so whatever gets here must be
        // followed by one.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "krumbel-server: %s needs a value (see --help)\n", argv[i]);
            return 2;
        }
        // Moves i on to the value, so the loop continues with the next option, and the option's
        // name is argv[i - 1] from here on.
        const char* value = argv[++i];
        if (flag == "--listen") {
            options.host = value;
        } else if (flag == "--port") {
            if (!ParseNumber(value, 65535, options.port)) {
                std::fprintf(stderr, "krumbel-server: --port must be 0 to 65535\n");
                return 2;
            }
        } else if (flag == "--base") {
            options.base = value;
        } else if (flag == "--db") {
            options.db = value;
        } else if (flag == "--limit") {
            if (!ParseLimit(value, options.limits)) {
                std::fprintf(stderr,
                             "krumbel-server: --limit takes ratings=N, completions=N, boards=N or "
                             "scores=N\n");
                return 2;
            }
        } else if (flag == "--web") {
            options.webDir = value;
        } else if (flag == "--trust-proxy") {
            options.trustedProxies.emplace_back(value);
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
    // A new thread inherits the signal mask of the thread that creates it, so this has to come
    // before server.Start. sigwait also requires its signals to be blocked; one that arrives
    // during the start stays pending until it is called.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed raises SIGPIPE, which ends the process by
    // default. When it is ignored the write fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);

    RaiseOpenFileLimit();
    server::Server server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "krumbel-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // stdout is fully buffered when it goes to a pipe or a file, so without the flush a program
    // waiting for this line would not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    // Takes the signal synchronously, with no handler involved, so the code after it is free to
    // print and to join threads.
    sigwait(&stopSignals, &received);
    std::fprintf(stderr, "krumbel-server: stopping on %s\n", strsignal(received));
    server.Stop();
    return 0;
}

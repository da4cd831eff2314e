/*
 * Runs the real server binary as a child process and checks it from outside: its output, its exit
 * status and its answers over HTTP. ServerProcess starts the child, reads its standard output
 * through a pipe and collects its exit status. The tests that need a running server take its port
 * from the first line it prints. The last test kills the server under load, then opens the same
 * database directly to look for every score that was confirmed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "TestDatabase.h"
#include "storage/OpenStore.h"

namespace server {
namespace {

// krumbel-server as a child process whose standard output the test reads.
class ServerProcess {
public:
    // args is taken by value because execv wants pointers to writable strings; they point into
    // this copy.
    explicit ServerProcess(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            // Error output is thrown away, so the pipe holds only standard output.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(out[0]);
            std::vector<char*> argv;
            std::string binary = KRUMBEL_SERVER_BINARY;
            argv.push_back(binary.data());
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            // Reached only if execv failed. _exit leaves out the exit handlers and buffered output
            // that the child copied from the test program.
            _exit(127);
        }
        // The parent must give up its own writing end, or reading the pipe would never come to an
        // end after the child is gone.
        close(out[1]);
        output = out[0];
    }

    // A test that stops early still leaves no server running and no zombie behind.
    ~ServerProcess() {
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (output >= 0) close(output);
    }

    // The first line of output, waiting at most `seconds` for it.
    std::string FirstLine(int seconds = 20) {
        std::string line;
        pollfd p{output, POLLIN, 0};
        // A line may arrive in pieces, so reading goes on until the line end, the end of output or
        // a timeout.
        while (line.find('\n') == std::string::npos && poll(&p, 1, seconds * 1000) > 0) {
            char buffer[256];
            const ssize_t n = read(output, buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, n);
        }
        return line.substr(0, line.find('\n'));
    }

    // Reads until the child closes its output, so it suits only a process that ends by itself.
    std::string AllOutput() {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = read(output, buffer, sizeof buffer)) > 0) text.append(buffer, n);
        return text;
    }

    void Signal(int number) { kill(pid, number); }

    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        // Keeps the destructor from signalling a pid that the system may have given to another
        // process by then.
        reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid = -1;
    int output = -1;
    bool reaped = false;
};

int PortOf(const std::string& listening) {
    // "listening on http://127.0.0.1:PORT/krumbel/"
    const std::size_t colon = listening.rfind(':');
    // The last colon stands before the port, and atoi stops at the slash:
    // "...127.0.0.1:8080/krumbel/" gives 8080.
    return colon == std::string::npos ? 0 : std::atoi(listening.c_str() + colon + 1);
}

TEST(ServerProgram, HelpNamesEveryOption) {
    ServerProcess process({"--help"});
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    const std::string help = process.AllOutput();
    for (const char* option :
         {"--listen", "--port", "--base", "--db", "sqlite:", "postgresql://", "--limit",
          "--no-limits", "--trust-proxy", "--par-times", "429", "SIGTERM"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(process.Wait(), 0);
}

TEST(ServerProgram, BadOptionsEndWithAReason) {
    // Each inner list is one command line: a value that is no number, an unknown option, a missing
    // value, an unknown kind of database, and limits or proxies that cannot be read.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"--port", "http"},
                                               {"--frobnicate", "1"},
                                               {"--db"},
                                               {"--db", "mysql://x"},
                                               {"--limit", "ratings"},
                                               {"--limit", "votes=3"},
                                               {"--limit", "ratings=-1"},
                                               {"--trust-proxy", "nginx"}}) {
        ServerProcess process(args);
        EXPECT_NE(process.Wait(), 0) << args[0];
    }
}

TEST(ServerProgram, ServesUntilSigterm) {
    testing::TestDatabase database("sqlite");
    // Port 0 lets the system pick a free port, so tests can run side by side; the printed line
    // tells which.
    ServerProcess process(
        {"--listen", "127.0.0.1", "--port", "0", "--base", "/game/", "--db", database.Url()});
    const std::string line = process.FirstLine();
    // rfind at position 0 tests for a prefix. As an ASSERT it also makes sure the line is long
    // enough for the substr below.
    ASSERT_EQ(line.rfind("listening on http://127.0.0.1:", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 6), "/game/");
    httplib::Client client("127.0.0.1", PortOf(line));
    auto answer = client.Get("/game/db_get_set_new_board_id.php?uid=abc");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "1");
    process.Signal(SIGTERM);
    // A clean stop gives 0; a process simply ended by SIGTERM would give 128 + 15 = 143.
    EXPECT_EQ(process.Wait(), 0);
}

class ServerCrash : public ::testing::TestWithParam<const char*> {};

// Kills the server while scores stream in: every score answered 200 is in the database, which
// opens cleanly afterwards.
TEST_P(ServerCrash, KillNineLosesNoAnsweredScore) {
    testing::TestDatabase database(GetParam());
    if (!database.Available()) GTEST_SKIP() << "KRUMBEL_TEST_POSTGRES is not set";
    // Four senders at full speed from one address would run into the write limits.
    ServerProcess process({"--port", "0", "--db", database.Url(), "--no-limits"});
    const int port = PortOf(process.FirstLine());
    ASSERT_GT(port, 0);

    constexpr int kSenders = 4;
    constexpr int kKillAfter = 400;
    std::atomic<int> answered{0};
    // One list per sender, so they need no lock; the main thread reads them only after the joins.
    std::vector<std::vector<std::string>> confirmed(kSenders);
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        // `s` is captured by value, since the loop goes on changing it while the thread runs.
        senders.emplace_back([&, s] {
            httplib::Client client("127.0.0.1", port);
            client.set_tcp_nodelay(true);
            // Bounded, so a server that never dies cannot keep the test running.
            for (int i = 0; i < 20'000; ++i) {
                // Every score has its own uid, such as s2n17, so each confirmed one must be found
                // as a row of its own.
                const std::string uid = "s" + std::to_string(s) + "n" + std::to_string(i);
                auto result =
                    client.Post("/krumbel/db_insert_score.php",
                                "uid=" + uid + "&name=N&time=" + std::to_string(i + 1) + "&level=3",
                                "application/x-www-form-urlencoded");
                // No answer means the server is gone. This score may or may not have been stored,
                // so it is not counted as confirmed.
                if (!result) return;
                if (result->status == 200) {
                    confirmed[s].push_back(uid);
                    ++answered;
                }
            }
        });
    }
    while (answered < kKillAfter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    process.Signal(SIGKILL);
    EXPECT_EQ(process.Wait(), 128 + SIGKILL);
    for (auto& t : senders) t.join();

    std::string error;
    auto store = OpenStore(database.Url(), error);
    ASSERT_TRUE(store) << error;
    std::size_t total = 0;
    for (const auto& uids : confirmed) {
        total += uids.size();
        for (const std::string& uid : uids) {
            // With 0 neighbours asked for, the answer is the player's row alone.
            auto rows = store->Around(Ranking::ClassicTime, 3, uid, 0);
            ASSERT_EQ(rows.size(), 1u);
            ASSERT_EQ(rows[0].uid, uid) << "answered 200 but lost";
        }
    }
    // A uid is added to its list before the counter goes up, so a count of 400 means at least 400
    // entries.
    EXPECT_GE(total, std::size_t(kKillAfter));
    // Still writable after the crash.
    EXPECT_EQ(store->Submit(Ranking::ClassicTime, 3, "after", "A", 1, 1), Outcome::Done);
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerCrash, ::testing::ValuesIn(testing::kBackends));

}  // namespace
}  // namespace server
